#pragma once

#include <windows.h>

#include "form/control_table.h"
#include "frontend/form_pixels.h"

namespace tariff::win32 {

inline constexpr int standard_dpi = 96;

// A control's rectangle in the window's client area.
inline RECT client_rect(const Control& control, int dpi) {
    const PixelRect r = form_rect(control, dpi);
    return {r.left, r.top, r.right, r.bottom};
}

// The window's DPI: the monitor's where Windows tells it per window, else the system's.
int window_dpi(HWND window);

// The width of a scroll bar at a DPI.
int scroll_bar_width(int dpi);

// The outer size of a window whose client area is this large.
SIZE outer_size(SIZE client, DWORD style, DWORD ex_style, bool menu, int dpi);

}  // namespace tariff::win32
