#pragma once

#include <windows.h>

namespace tariff::win32 {

// The status bar under the form draws a text longer than itself cut with
// «…»; its window text stays whole (a screen reader's name), and the whole
// text is the bar's tool tip while its text is cut.
void draw_cut_with_ellipsis(HWND status_bar);

// The tool tip window of the bar, or nullptr.
HWND status_tip(HWND status_bar);

// The text and the tool tip that follows it.
void show_status_text(HWND status_bar, const wchar_t* text);

}  // namespace tariff::win32
