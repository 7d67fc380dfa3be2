#include "form/mnemonics.h"

#include <algorithm>

namespace tariff {

namespace {

// The menus' titles open with Alt+letter from anywhere in the window, so no
// group of the form takes their letters.
constexpr Mnemonic titles[] = {{"Файл", "Ф"}, {"Правка", "П"}, {"Вигляд", "В"}, {"Довідка", "Д"}};

// Within one menu the letters differ; the first letter of the caption where it is free.
constexpr Mnemonic items[] = {
    {"mnuCreate", "У"},        {"mnuContinue", "П"}, {"mnuAdd", "Д"},      {"mnuSummary", "с"},
    {"mnuSaveSheet", "З"},     {"mnuList", "Т"},     {"mnuRemember", "м"}, {"mnuForget", "б"},
    {"mnuDataFolder", "к"},    {"mnuRates", "Р"},    {"mnuTakeBack", "С"}, {"mnuRestoreForm", "П"},
    {"mnuTeachers", "В"},      {"mnuReplace", "З"},  {"mnuRemove", "л"},   {"mnuRerate", "р"},
    {"mnuCheckingHours", "ш"}, {"mnuPreview", "П"},  {"mnuGuide", "Я"},    {"mnuAbout", "П"},
    {"mnuConsolidate", "в"},
};

constexpr FormMnemonic groups[] = {
    {{"Label1", "Н"}, "Text1"},    // "Назва школи:"
    {{"Label2", "І"}, "Text2"},    // "Введіть повністю ПІП вчителя:"
    {{"Label10", "К"}, "Combo1"},  // "Категорія:"
    {{"Label3", "С"}, "Text3"},    // "Стаж роботи станом на …"
    {{"Check1", "А"}, "Check1"},   // "Адміністративна робота"
    {{"Option1", "и"}, "Option1"}, {{"Option2", "З"}, "Option2"},
    {{"Option3", "Р"}, "Option3"}, {{"Option4", "е"}, "Option4"},
    {{"Option5", "х"}, "Option5"}, {{"Frame1", "У"}, "Check2"},  // "Уроки": its first subject
    {{"Check29", "Г"}, "Check29"},                               // "Гурткова робота"
    {{"Check30", "м"}, "Check30"},                               // "Спортивна масова робота"
    {{"Check32", "б"}, "Check32"},                               // "Кабінет"
    {{"Check33", "т"}, "Check33"},                               // "Додаткова доплата"
    {{"Label21", "щ"}, "Text117"},                               // "Підвищення: … %"
};

}  // namespace

std::span<const Mnemonic> menu_title_mnemonics() { return titles; }
std::span<const Mnemonic> menu_item_mnemonics() { return items; }
std::span<const FormMnemonic> form_mnemonics() { return groups; }

std::optional<std::string_view> mnemonic_of(std::string_view name) {
    for (std::span<const Mnemonic> table : {std::span<const Mnemonic>(titles), std::span<const Mnemonic>(items)}) {
        const auto found = std::ranges::find(table, name, &Mnemonic::name);
        if (found != table.end()) return found->letter;
    }
    return std::nullopt;
}

const FormMnemonic* form_mnemonic(std::string_view caption_control) {
    const auto found = std::ranges::find(groups, caption_control, [](const FormMnemonic& m) { return m.caption.name; });
    return found == std::end(groups) ? nullptr : &*found;
}

char32_t folded_letter(std::string_view letter) {
    char32_t c = 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(letter[i]); };
    if (letter.size() == 1)
        c = byte(0);
    else if (letter.size() == 2 && (byte(0) & 0xE0) == 0xC0)
        c = (char32_t(byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    return folded_letter(c);
}

char32_t folded_letter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= U'А' && c <= U'Я') return c + 0x20;
    if (c >= U'Ѐ' && c <= U'Џ') return c + 0x50;  // Є, І, Ї among them
    if (c == U'Ґ') return U'ґ';
    return c;
}

std::string escaped_caption(std::string_view caption) {
    std::string out;
    for (char c : caption) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

std::string with_mnemonic(std::string_view caption, std::string_view letter) {
    const std::size_t at = caption.find(letter);
    if (letter.empty() || at == std::string_view::npos) return escaped_caption(caption);
    return escaped_caption(caption.substr(0, at)) + "&" + escaped_caption(caption.substr(at));
}

}  // namespace tariff
