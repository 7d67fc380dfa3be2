#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "form/menu_table.h"

namespace tariff::win32 {

// The menu command of the table at index i has the command id first_menu_id + i.
inline constexpr int first_menu_id = 1000;

// The menu bar of the form, one item per command of the menu table in its
// menus, each with its shortcut; and the table of those shortcuts.
HMENU make_menu_bar();
HACCEL make_accelerators();

// A shortcut in the portable text form ("Ctrl+Shift+N", "F5") as a key with
// its modifiers, or none for a key this window has no name for.
std::optional<ACCEL> accelerator(std::string_view shortcut, WORD command);
// How a Windows menu writes the shortcut beside the caption ("Ctrl+Enter").
std::wstring shortcut_text(std::string_view shortcut);

// The menu command of a command id, or nullptr.
const MenuCommand* menu_command_of(int id);
int menu_id(const MenuCommand& command);

}  // namespace tariff::win32
