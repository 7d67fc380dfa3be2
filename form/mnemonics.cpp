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
    {{"Label1", "Н"}, "Text1"},     // "Назва школи:"
    {{"Label2", "І"}, "Text2"},     // "Введіть повністю ПІП вчителя:"
    {{"Label10", "К"}, "Combo1"},   // "Категорія:"
    {{"Label3", "С"}, "Text3"},     // "Стаж роботи станом на …"
    {{"Check34", "л"}, "Check34"},  // "Класний керівник"
    {{"Check1", "А"}, "Check1"},    // "Адміністративна робота"
    {{"Option1", "и"}, "Option1"}, {{"Option2", "З"}, "Option2"},
    {{"Option3", "Р"}, "Option3"}, {{"Option4", "е"}, "Option4"},
    {{"Option5", "х"}, "Option5"}, {{"Frame1", "У"}, "Check2"},  // "Уроки": its first subject
    {{"Check29", "Г"}, "Check29"},                               // "Гурткова робота"
    {{"Check30", "м"}, "Check30"},                               // "Спортивна масова робота"
    {{"Check32", "б"}, "Check32"},                               // "Кабінет"
    {{"Check33", "т"}, "Check33"},                               // "Додаткова доплата"
    {{"Label21", "щ"}, "Text117"},                               // "Підвищення: … %"
};

// The keys of the letters, row by row of the keyboard: what each types in the Latin layout,
// the Ukrainian one and, where it differs, the Russian one.
struct KeyLetters {
    char32_t latin, ukrainian, russian = 0;
};

// clang-format off
constexpr KeyLetters keys[] = {
    {U'q', U'й'}, {U'w', U'ц'}, {U'e', U'у'}, {U'r', U'к'}, {U't', U'е'}, {U'y', U'н'}, {U'u', U'г'},
    {U'i', U'ш'}, {U'o', U'щ'}, {U'p', U'з'}, {U'[', U'х'}, {U']', U'ї', U'ъ'}, {U'\\', U'ґ'},
    {U'a', U'ф'}, {U's', U'і', U'ы'}, {U'd', U'в'}, {U'f', U'а'}, {U'g', U'п'}, {U'h', U'р'}, {U'j', U'о'},
    {U'k', U'л'}, {U'l', U'д'}, {U';', U'ж'}, {U'\'', U'є', U'э'},
    {U'z', U'я'}, {U'x', U'ч'}, {U'c', U'с'}, {U'v', U'м'}, {U'b', U'и'}, {U'n', U'т'}, {U'm', U'ь'},
    {U',', U'б'}, {U'.', U'ю'},
};
// clang-format on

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

char32_t key_letter(char32_t typed) {
    const char32_t c = folded_letter(typed);
    for (const KeyLetters& k : keys)
        if (c == k.latin || c == k.ukrainian || (k.russian != 0 && c == k.russian)) return k.ukrainian;
    return c;
}

bool on_key_of(char32_t typed, std::string_view letter) {
    const char32_t wanted = folded_letter(letter);
    return wanted != 0 && key_letter(typed) == key_letter(wanted);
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
