#pragma once

#include <windows.h>

#include "form/control_table.h"

namespace tariff::win32 {

inline constexpr int standard_dpi = 96;

// Twips (1/1440 inch) to pixels at a number of dots per inch; each edge is
// rounded, so that neighbours that touch in twips touch in pixels.
int twips_to_pixels(int twips, int dpi);

// A control's rectangle in the window's client area: a control of the
// frame stands at the frame's place plus its own.
RECT client_rect(const Control& control, int dpi);

// The window's DPI: the monitor's where Windows tells it per window, else the system's.
int window_dpi(HWND window);

// The outer size of a window whose client area is this large.
SIZE outer_size(SIZE client, DWORD style, DWORD ex_style, bool menu, int dpi);

}  // namespace tariff::win32
