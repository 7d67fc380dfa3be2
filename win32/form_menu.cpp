#include "win32/form_menu.h"

#include <string>
#include <vector>

#include "form/mnemonics.h"
#include "number_text/number_text.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

struct NamedKey {
    std::string_view name;
    WORD key;
    std::string_view shown;  // as Windows menus write it
};

constexpr NamedKey named_keys[] = {
    {"Return", VK_RETURN, "Enter"}, {"Enter", VK_RETURN, "Enter"}, {"Tab", VK_TAB, "Tab"},
    {"Esc", VK_ESCAPE, "Esc"},      {"Del", VK_DELETE, "Del"},     {"Ins", VK_INSERT, "Ins"},
    {"Home", VK_HOME, "Home"},      {"End", VK_END, "End"},        {"PgUp", VK_PRIOR, "PgUp"},
    {"PgDown", VK_NEXT, "PgDn"},    {"Space", VK_SPACE, "Space"},  {"Backspace", VK_BACK, "Backspace"},
};

std::vector<std::string_view> parts(std::string_view shortcut) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t plus = shortcut.find('+', start + 1);  // "Ctrl++" names the plus key
        out.push_back(shortcut.substr(start, plus == std::string_view::npos ? plus : plus - start));
        if (plus == std::string_view::npos) return out;
        start = plus + 1;
    }
}

std::optional<WORD> key_of(std::string_view name) {
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<WORD>(name[0]);
    if (name.size() >= 2 && name[0] == 'F') {
        const auto n = text_to_num(name.substr(1));
        if (n >= 1 && n <= 24 && name.find_first_not_of("0123456789", 1) == std::string_view::npos)
            return static_cast<WORD>(VK_F1 + static_cast<int>(n) - 1);
    }
    for (const NamedKey& k : named_keys)
        if (k.name == name) return k.key;
    return std::nullopt;
}

}  // namespace

std::optional<ACCEL> accelerator(std::string_view shortcut, WORD command) {
    ACCEL a{FVIRTKEY, 0, command};
    const auto keys = parts(shortcut);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (keys[i] == "Ctrl")
            a.fVirt |= FCONTROL;
        else if (keys[i] == "Shift")
            a.fVirt |= FSHIFT;
        else if (keys[i] == "Alt")
            a.fVirt |= FALT;
        else
            return std::nullopt;
    }
    const auto key = key_of(keys.back());
    if (!key) return std::nullopt;
    a.key = *key;
    return a;
}

std::wstring shortcut_text(std::string_view shortcut) {
    std::string text;
    for (std::string_view part : parts(shortcut)) {
        if (!text.empty()) text += '+';
        std::string_view shown = part;
        for (const NamedKey& k : named_keys)
            if (k.name == part) shown = k.shown;
        text += shown;
    }
    return wide(text);
}

int menu_id(const MenuCommand& command) { return first_menu_id + static_cast<int>(&command - menu_commands().data()); }

const MenuCommand* menu_command_of(int id) {
    const auto all = menu_commands();
    const int i = id - first_menu_id;
    return i >= 0 && static_cast<std::size_t>(i) < all.size() ? &all[static_cast<std::size_t>(i)] : nullptr;
}

HMENU make_menu_bar() {
    HMENU bar = CreateMenu();
    HMENU menu = nullptr;
    std::string_view title;
    for (const MenuCommand& c : menu_commands()) {
        if (!menu || c.menu != title) {
            menu = CreatePopupMenu();
            title = c.menu;
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                        wide(with_mnemonic(c.menu, mnemonic_of(c.menu).value_or(""))).c_str());
        }
        const std::wstring item =
            wide(with_mnemonic(c.caption, mnemonic_of(c.name).value_or(""))) + L"\t" + shortcut_text(c.shortcut);
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(menu_id(c)), item.c_str());
    }
    return bar;
}

HACCEL make_accelerators() {
    std::vector<ACCEL> table;
    for (const MenuCommand& c : menu_commands())
        if (const auto a = accelerator(c.shortcut, static_cast<WORD>(menu_id(c)))) table.push_back(*a);
    return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

}  // namespace tariff::win32
