#include "win32/form_keys.h"

#include <commctrl.h>

#include "form/mnemonics.h"
#include "win32/gap_caption.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

constexpr const wchar_t* misread_property = L"TarifikatsiyaMisread";
constexpr UINT_PTR mark_subclass = 1;
constexpr COLORREF mark_colour = RGB(0xD0, 0, 0);

LRESULT CALLBACK marked_box(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
    const LRESULT result = DefSubclassProc(box, message, wparam, lparam);
    // a list paints its whole window in WM_PAINT, a box its border in WM_NCPAINT: the frame goes over both
    if ((message == WM_NCPAINT || message == WM_PAINT) && GetPropW(box, misread_property)) {
        HDC dc = GetWindowDC(box);
        RECT r;
        GetWindowRect(box, &r);
        OffsetRect(&r, -r.left, -r.top);
        HBRUSH red = CreateSolidBrush(mark_colour);
        FrameRect(dc, &r, red);
        InflateRect(&r, -1, -1);
        FrameRect(dc, &r, red);
        DeleteObject(red);
        ReleaseDC(box, dc);
    }
    return result;
}

}  // namespace

bool marks_letter(const Control& c) {
    return c.kind == Kind::Label && form_mnemonic(c.name) && gap_count(c.caption) == 0;
}

std::wstring shown_caption(const Control& c, std::string_view caption) {
    const FormMnemonic* m = form_mnemonic(c.name);
    const bool drawn =
        m && (c.kind == Kind::CheckBox || c.kind == Kind::OptionButton || c.kind == Kind::Frame || marks_letter(c));
    if (!drawn) return wide(c.kind == Kind::Label ? std::string(caption) : escaped_caption(caption));
    return wide(with_mnemonic(caption, m->caption.letter));
}

std::optional<std::string_view> mnemonic_target(wchar_t typed) {
    for (const FormMnemonic& m : form_mnemonics())
        if (on_key_of(static_cast<char32_t>(typed), m.caption.letter)) return m.target;
    return std::nullopt;
}

void read_letter_key_as_ukrainian(MSG& message) {
    if (message.message != WM_SYSCHAR) return;
    const auto typed = static_cast<char32_t>(message.wParam);
    if (const char32_t ukrainian = key_letter(typed); ukrainian != folded_letter(typed)) message.wParam = ukrainian;
}

std::optional<int> menu_item_on_key(HMENU menu, wchar_t typed) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        if (GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION) <= 0) continue;
        for (const wchar_t* c = text; c[0] && c[1]; ++c) {
            if (c[0] != L'&') continue;
            if (c[1] == L'&') {
                ++c;
                continue;
            }
            if (key_letter(static_cast<char32_t>(c[1])) == key_letter(static_cast<char32_t>(typed))) return i;
            break;
        }
    }
    return std::nullopt;
}

void focus_box(HWND box) {
    if (!box || !IsWindowVisible(box) || !IsWindowEnabled(box)) return;
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
}

void mark_number_box(HWND box, bool misread) {
    if (is_marked(box) == misread) return;
    if (misread) {
        SetPropW(box, misread_property, reinterpret_cast<HANDLE>(1));
        SetWindowSubclass(box, marked_box, mark_subclass, 0);
    } else {
        RemovePropW(box, misread_property);
    }
    RedrawWindow(box, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

bool is_marked(HWND box) { return GetPropW(box, misread_property) != nullptr; }

}  // namespace tariff::win32
