#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "form/control_table.h"
#include "form/form.h"

namespace tariff::win32 {

// The standard Windows control of a control of the table: EDIT, BUTTON
// (check box, option button, push button, group box), COMBOBOX or STATIC,
// hidden and with its default text until show_state puts the model on it.
HWND create_control(HWND parent, const Control& control, int id);

// The Windows class a kind of control is made of.
const wchar_t* control_class(Kind kind);

// Puts a control's state on its window: text or tick, visible and enabled.
// What is already so is left alone, so that no notification fires for it.
void show_state(HWND window, const Control& control, const ControlState& state);

std::wstring window_text(HWND window);

// The box that takes the typing of an editable list, or the box itself.
HWND typing_box(HWND window, Kind kind);

// No box cuts a text: the largest limit the system's edit boxes take, as the
// form rejects nothing (only a command that cannot write a text refuses it).
inline constexpr int box_limit = 0x7FFFFFFE;

// The colour of a background, or none for the kind's own.
std::optional<COLORREF> background_colour(Background background);

}  // namespace tariff::win32
