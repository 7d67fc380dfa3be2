#include "win32/gap_caption.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>

#include "win32/control_windows.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

constexpr UINT_PTR gap_subclass = 17;

void paint(HWND label, const std::vector<GapSpan>& gaps) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(label, &ps);
    RECT area;
    GetClientRect(label, &area);
    // the parent gives the colours, as it does for any static control
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(label), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &area, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    auto* old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(label)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const std::function<int(std::string_view)> measure = [dc](std::string_view utf8) {
        const std::wstring text = wide(utf8);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    if ((GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX) == 0) {
        // a caption that marks a group's letter has no gaps: drawn whole, the letter underlined, no "&"
        DrawTextW(dc, window_text(label).c_str(), -1, &area, DT_LEFT | DT_SINGLELINE);
    } else {
        for (const PlacedWord<int>& w : place_words(narrow(window_text(label)), gaps, measure)) {
            const std::wstring text = wide(w.text);
            TextOutW(dc, w.left, 0, text.c_str(), static_cast<int>(text.size()));
        }
    }
    SelectObject(dc, old);
    EndPaint(label, &ps);
}

LRESULT CALLBACK caption_proc(HWND label, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
    auto* gaps = reinterpret_cast<std::vector<GapSpan>*>(data);
    switch (message) {
        case WM_PAINT: paint(label, *gaps); return 0;
        case WM_NCDESTROY: RemoveWindowSubclass(label, caption_proc, gap_subclass); break;
        default: break;
    }
    return DefSubclassProc(label, message, wparam, lparam);
}

}  // namespace

void GapCaptions::set(HWND label, std::vector<GapSpan> gaps) {
    auto& kept = gaps_[label];
    if (kept) {
        *kept = std::move(gaps);
    } else {
        kept = std::make_unique<std::vector<GapSpan>>(std::move(gaps));
        SetWindowSubclass(label, caption_proc, gap_subclass, reinterpret_cast<DWORD_PTR>(kept.get()));
    }
    InvalidateRect(label, nullptr, TRUE);
}

}  // namespace tariff::win32
