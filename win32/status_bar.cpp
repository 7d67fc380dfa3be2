#include "win32/status_bar.h"

#include <commctrl.h>

#include <string>

namespace tariff::win32 {

namespace {

constexpr UINT_PTR ellipsis_subclass = 2;

LRESULT CALLBACK drawn_cut(HWND bar, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
    if (message != WM_PAINT) return DefSubclassProc(bar, message, wparam, lparam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(bar, &paint);
    RECT r;
    GetClientRect(bar, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    const int length = GetWindowTextLengthW(bar);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(bar, text.data(), length + 1)));
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bar, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    InflateRect(&r, -4, 0);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    EndPaint(bar, &paint);
    return 0;
}

}  // namespace

void draw_cut_with_ellipsis(HWND status_bar) { SetWindowSubclass(status_bar, drawn_cut, ellipsis_subclass, 0); }

void show_status_text(HWND status_bar, const wchar_t* text) {
    SetWindowTextW(status_bar, text);
    // shown by the bar only while its text does not fit
    SendMessageW(status_bar, SB_SETTIPTEXTW, 0, reinterpret_cast<LPARAM>(text));
    InvalidateRect(status_bar, nullptr, TRUE);
}

}  // namespace tariff::win32
