#include "commands/file_messages.h"

#include <array>

#include "encoding/path_text.h"
#include "teacher/field_words.h"

namespace tariff {

namespace {

struct NamedControl {
    char32_t code;
    const char* name;
};

constexpr std::array named_controls{
    NamedControl{0x00, "нульовий символ"},
    NamedControl{0x0A, "перехід на новий рядок"},
    NamedControl{0x0D, "повернення каретки"},
    NamedControl{0x7F, "символ видалення"},
};

std::string code_point(char32_t c) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (int shift = 12; shift >= 0; shift -= 4) hex += digits[(c >> shift) & 0xF];
    return "U+" + hex;
}

std::string quoted_name(const std::filesystem::path& file) { return "«" + path_to_utf8(file.filename()) + "»"; }

}  // namespace

Message healed_tail_message(const std::filesystem::path& file, const HealedTail& healed) {
    const std::string start = "У кінці файлу «" + path_to_utf8(file) + "» був ";
    const std::string kept = " (запис, мабуть, перервано). Увесь файл, яким він був, збережено як " +
                             quoted_name(healed.copy) + ", а неповний ";
    if (healed.teacher.empty())
        return {notice_title, start + "неповний запис" + kept + "запис прибрано з тарифікації."};
    return {notice_title, start + "неповний блок вчителя «" + healed.teacher + "»" + kept +
                              "блок прибрано з тарифікації. Додайте вчителя «" + healed.teacher + "» ще раз."};
}

Message found_empty_message(const std::filesystem::path& file) {
    return {notice_title, "Файл «" + path_to_utf8(file) +
                              "» був порожній (0 байтів): у ньому не було ні заголовка, ні вчителів (його, мабуть, "
                              "обірвано, коли список починали заново; попередній список, якщо він був, збережено в "
                              "копії «… (копія N).txt» поруч). Вчителя дописано в нього першим, без заголовка. Щоб "
                              "список починався із заголовка, натисніть «Утворити нову тарифікацію» і додайте "
                              "вчителя ще раз."};
}

std::string may_be_in_file_text(std::string_view what, const std::filesystem::path& file,
                                const WriteFailure& cut_back_failure) {
    return " Прибрати з файлу «" + path_to_utf8(file) + "» щойно дописаний " + std::string(what) + " теж не вдалося (" +
           cut_back_failure.reason + "), тож він, можливо, лишився у файлі.";
}

Message control_character_message(const ControlCharacter& found, BoxOf box_of) {
    std::string character = "керівний символ " + code_point(found.character);
    for (const NamedControl& n : named_controls)
        if (n.code == found.character) character += " (" + std::string(n.name) + ")";
    return {error_title, "Поле «" + field_words(found.field) + "» (" + std::string(box_of(found.field)) + ") містить " +
                             character +
                             ", який розірвав би рядки файлу тарифікації. Приберіть його і натисніть кнопку ще раз."};
}

std::string not_put_back_text(const std::filesystem::path& file, const std::optional<std::filesystem::path>& copy) {
    std::string text = " Повернути файлу «" + path_to_utf8(file) + "» попередній вміст не вдалося";
    if (copy) return text + "; увесь попередній список збережено у файлі " + quoted_name(*copy) + ".";
    return text + ": у ньому був лише заголовок, без вчителів.";
}

}  // namespace tariff
