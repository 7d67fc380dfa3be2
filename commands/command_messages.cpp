#include "commands/command_messages.h"

#include <array>
#include <system_error>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "encoding/utf8.h"
#include "files/data_folder.h"
#include "files/school_file_names.h"
#include "teacher/field_words.h"

namespace tariff {

namespace {

std::string utf8_of(char32_t c) {
    std::string s;
    append_utf8(s, c);
    return s;
}

std::string code_point(char32_t c) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) hex += digits[(c >> shift) & 0xF];
    return "U+" + hex;
}

// A box as messages name it: the operator's words, then the box itself.
std::string named_box(Field field, BoxOf box_of) {
    return "«" + field_words(field) + "» (" + std::string(box_of(field)) + ")";
}

}  // namespace

std::string lock_held_text(const std::string& file) {
    return "Файл «" + file +
           "» зараз змінює інша програма або інше вікно цієї програми. Нічого не записано: закрийте те вікно чи "
           "програму (або зачекайте) і натисніть кнопку ще раз.";
}

Message write_failure_message(const std::filesystem::path& file, const WriteFailure& failure) {
    if (failure.busy) return {error_title, lock_held_text(path_to_utf8(file))};
    if (failure.foreign)
        return {error_title, "Файл «" + path_to_utf8(file) + "» не такий, який могла записати ця програма (" +
                                 failure.reason +
                                 "), тож до нього нічого не дописано, а сам файл не змінено й не скопійовано. "
                                 "Виправте цей рядок і натисніть кнопку ще раз."};
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return {error_title, "Папку «" + path_to_utf8(folder) + "» не знайдено, тому файл «" +
                                 path_to_utf8(file.filename()) +
                                 "» не записано. Створіть її або виберіть іншу в меню «Файл → Папка даних…»."};
    return {error_title, "Не вдалося записати файл «" + path_to_utf8(file) + "»: " + failure.reason + "."};
}

Message unencodable_message(const Unencodable& u, BoxOf box_of) {
    const bool printable = u.character >= 0x20 && u.character != 0x7F && u.character != 0xFFFD;
    const std::string where = u.field ? "у полі " + named_box(*u.field, box_of) : "у тексті";
    return {error_title, "Символ " + (printable ? "«" + utf8_of(u.character) + "» " : std::string()) + "(" +
                             code_point(u.character) + ") " + where +
                             " не можна записати у файл тарифікації в кодуванні Windows-1251. "
                             "Замініть його і натисніть кнопку ще раз."};
}

Message out_of_range_message(Field field, BoxOf box_of) {
    return {error_title, "Число в полі " + named_box(field, box_of) +
                             " завелике: суми тарифікації з ним не обчислити. Виправте його і натисніть кнопку ще "
                             "раз."};
}

std::optional<Message> school_name_message(std::string_view school, BoxOf box_of) {
    if (const auto problem = school_name_problem(school)) return Message{error_title, *problem};
    // the add and the summary copy no school text, yet its name must fit the file's
    if (const auto bad = to_cp1251(school).unencodable)
        return unencodable_message({*bad, field(FieldKind::School)}, box_of);
    return std::nullopt;
}

std::optional<Message> school_files_message(std::string_view school, const CommandOutput& out) {
    if (auto refusal = school_name_message(school, out.box_of)) return refusal;
    if (const auto long_name = long_school_name(out.folder, school))
        return Message{error_title, long_school_name_text(*long_name, named_box(field(FieldKind::School), out.box_of))};
    return std::nullopt;
}

}  // namespace tariff
