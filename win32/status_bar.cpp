#include "win32/status_bar.h"

#include <commctrl.h>

#include <string>

#include "win32/control_windows.h"

namespace tariff::win32 {

namespace {

constexpr UINT_PTR ellipsis_subclass = 2;
constexpr const wchar_t* tip_property = L"TarifikatsiyaStatusTip";

// Where the text goes: the bar less a margin at each end.
RECT text_room(HWND bar) {
    RECT r;
    GetClientRect(bar, &r);
    InflateRect(&r, -4, 0);
    return r;
}

bool cut(HWND bar, const std::wstring& text) {
    HDC dc = GetDC(bar);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bar, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(bar, dc);
    const RECT room = text_room(bar);
    return size.cx > room.right - room.left;
}

LRESULT CALLBACK drawn_cut(HWND bar, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
    if (message != WM_PAINT) return DefSubclassProc(bar, message, wparam, lparam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(bar, &paint);
    RECT r;
    GetClientRect(bar, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring text = window_text(bar);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bar, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT room = text_room(bar);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    EndPaint(bar, &paint);
    return 0;
}

TTTOOLINFOW tool_of(HWND bar, const wchar_t* text) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
    tool.hwnd = bar;
    tool.uId = reinterpret_cast<UINT_PTR>(bar);
    tool.lpszText = const_cast<wchar_t*>(text);
    return tool;
}

}  // namespace

void draw_cut_with_ellipsis(HWND status_bar) {
    SetWindowSubclass(status_bar, drawn_cut, ellipsis_subclass, 0);
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetParent(status_bar),
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    TTTOOLINFOW tool = tool_of(status_bar, L"");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SetPropW(status_bar, tip_property, tip);
}

HWND status_tip(HWND status_bar) { return static_cast<HWND>(GetPropW(status_bar, tip_property)); }

void show_status_text(HWND status_bar, const wchar_t* text) {
    SetWindowTextW(status_bar, text);
    // the whole text is the tip only while the bar cuts it
    if (HWND tip = status_tip(status_bar)) {
        TTTOOLINFOW tool = tool_of(status_bar, cut(status_bar, text) ? text : L"");
        SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    InvalidateRect(status_bar, nullptr, TRUE);
}

}  // namespace tariff::win32
