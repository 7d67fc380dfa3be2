#include "win32/form_keys.h"

#include <commctrl.h>

#include <string>
#include <string_view>

#include "form/mnemonics.h"
#include "win32/control_windows.h"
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

// The letter a caption marks with "&", a literal "&&" passed over.
wchar_t marked_letter(const std::wstring& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (text[i + 1] != L'&') return text[i + 1];
        ++i;
    }
    return 0;
}

struct KeyOfLetter {
    wchar_t typed;
    wchar_t marked = 0;
};

// A button's or a caption's letter on the key typed; a box's text marks none.
BOOL CALLBACK find_marked(HWND child, LPARAM data) {
    auto* key = reinterpret_cast<KeyOfLetter*>(data);
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    if (std::wstring_view(kind) != L"Button" && std::wstring_view(kind) != L"Static") return TRUE;
    const wchar_t letter = marked_letter(window_text(child));
    if (letter == 0 || !IsWindowVisible(child) || key_letter(letter) != key_letter(static_cast<char32_t>(key->typed)))
        return TRUE;
    key->marked = letter;
    return FALSE;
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
    if (message.message != WM_SYSCHAR || !message.hwnd) return;
    // the letter as a control of the window marks it: wine's dialog manager
    // matches a Cyrillic letter in its own case only
    KeyOfLetter key{static_cast<wchar_t>(message.wParam)};
    EnumChildWindows(GetAncestor(message.hwnd, GA_ROOT), find_marked, reinterpret_cast<LPARAM>(&key));
    if (key.marked != 0) {
        message.wParam = key.marked;
        return;
    }
    const auto typed = static_cast<char32_t>(message.wParam);
    if (const char32_t ukrainian = key_letter(typed); ukrainian != folded_letter(typed)) message.wParam = ukrainian;
}

std::optional<int> menu_item_on_key(HMENU menu, wchar_t typed) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        if (GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION) <= 0) continue;
        const wchar_t letter = marked_letter(text);
        if (letter != 0 && key_letter(letter) == key_letter(static_cast<char32_t>(typed))) return i;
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
