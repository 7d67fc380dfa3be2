/*
 * Measures windows by DPI, through newer user32 functions where the system has them and older
 * calls where it does not. Each function looks its newer counterpart up by name on first use and
 * keeps the pointer in a static, null when absent, so the program also starts on systems without
 * it.
 */
#include "win32/pixels.h"

#include <cmath>

namespace tariff::win32 {

namespace {

// Both appeared in Windows 10; older systems scale nothing per monitor.
template <typename Function>
Function user32_function(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

int window_dpi(HWND window) {
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto for_window = user32_function<GetDpiForWindow>("GetDpiForWindow");
    if (for_window && window) return static_cast<int>(for_window(window));
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int scroll_bar_width(int dpi) {
    using MetricsForDpi = int(WINAPI*)(int, UINT);
    static const auto for_dpi = user32_function<MetricsForDpi>("GetSystemMetricsForDpi");
    if (for_dpi) return for_dpi(SM_CXVSCROLL, static_cast<UINT>(dpi));
    return MulDiv(GetSystemMetrics(SM_CXVSCROLL), dpi, standard_dpi);
}

SIZE outer_size(SIZE client, DWORD style, DWORD ex_style, bool menu, int dpi) {
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust_for_dpi = user32_function<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT r{0, 0, client.cx, client.cy};
    if (adjust_for_dpi)
        adjust_for_dpi(&r, style, menu, ex_style, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&r, style, menu, ex_style);
    // The rectangle grows outwards from the client area, so left and top may be negative: -8, -31,
    // 808, 608 around 800 by 600 gives 816 by 639.
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace tariff::win32
