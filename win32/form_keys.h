#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "form/control_table.h"

namespace tariff::win32 {

// The caption a control shows: a group's letter marked with "&" where the
// control draws it (a check box, an option, the frame, a plain label), a
// literal "&" doubled; a caption drawn word by word between its boxes stays as it is.
std::wstring shown_caption(const Control& control, std::string_view caption);
// Whether a label draws "&" as the mark of its letter.
bool marks_letter(const Control& control);

// The control a group's letter leads to, for a character typed with Alt (or
// without, on a control that takes no typing); nothing for any other.
std::optional<std::string_view> mnemonic_target(wchar_t typed);

// Alt+a letter typed in the Latin or Russian layout read as the Ukrainian
// letter on the same key, which the menus, the groups and the dialogs' buttons
// are marked with.
void read_letter_key_as_ukrainian(MSG& message);
// The item of an open menu (or of the menu bar after Alt) whose letter is on
// the key typed, for WM_MENUCHAR; nothing when none is.
std::optional<int> menu_item_on_key(HMENU menu, wchar_t typed);

// The focus to a box as a command leaves it: its text selected for typing over.
void focus_box(HWND box);

// A number box not read whole: a red frame over its edge, which leaves the
// form's colours alone.
void mark_number_box(HWND box, bool misread);
bool is_marked(HWND box);

}  // namespace tariff::win32
