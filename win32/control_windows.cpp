#include "win32/control_windows.h"

#include <commctrl.h>

#include "teacher/categories.h"
#include "win32/form_keys.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

DWORD kind_style(const Control& c) {
    switch (c.kind) {
        case Kind::TextBox: return WS_TABSTOP | ES_AUTOHSCROLL | (c.centred ? ES_CENTER : ES_LEFT);
        case Kind::CheckBox: return WS_TABSTOP | BS_AUTOCHECKBOX;
        // the model keeps the group exclusive, as the reset un-chooses them all
        case Kind::OptionButton: return WS_TABSTOP | BS_AUTORADIOBUTTON;
        case Kind::ComboBox: return WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
        // a label that marks a group's letter takes "&" as its mark; the rest show it as typed
        case Kind::Label: return SS_LEFT | (marks_letter(c) ? 0 : SS_NOPREFIX);
        case Kind::Frame: return BS_GROUPBOX;
        case Kind::CommandButton: return WS_TABSTOP | BS_PUSHBUTTON;
    }
    return 0;
}

}  // namespace

const wchar_t* control_class(Kind kind) {
    switch (kind) {
        case Kind::TextBox: return WC_EDITW;
        case Kind::ComboBox: return WC_COMBOBOXW;
        case Kind::Label: return WC_STATICW;
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::Frame:
        case Kind::CommandButton: return WC_BUTTONW;
    }
    return WC_STATICW;
}

HWND create_control(HWND parent, const Control& c, int id) {
    const bool box = c.kind == Kind::TextBox || c.kind == Kind::ComboBox;
    const std::wstring text =
        c.kind == Kind::ComboBox || c.kind == Kind::TextBox ? std::wstring() : shown_caption(c, c.caption);
    // siblings overlap (a caption with boxes in its gaps, the frame and its
    // grid), so each draws only where no sibling above it stands
    HWND w = CreateWindowExW(c.kind == Kind::TextBox ? WS_EX_CLIENTEDGE : 0, control_class(c.kind), text.c_str(),
                             WS_CHILD | WS_CLIPSIBLINGS | kind_style(c), 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (c.kind == Kind::ComboBox) {
        for (const std::string_view item : c.items)
            SendMessageW(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(item).c_str()));
        SendMessageW(w, CB_LIMITTEXT, box_limit, 0);
    }
    if (c.kind == Kind::TextBox) SendMessageW(w, EM_SETLIMITTEXT, box_limit, 0);
    if (box) SetWindowTextW(w, wide(c.caption).c_str());
    return w;
}

std::wstring window_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HWND typing_box(HWND window, Kind kind) {
    if (kind != Kind::ComboBox) return window;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(window, &info) && info.hwndItem ? info.hwndItem : window;
}

namespace {

// The list's item whose text is exactly this one (CB_FINDSTRINGEXACT ignores
// case, and the form compares categories exactly), or CB_ERR.
LRESULT exact_item(HWND combo, const std::wstring& text) {
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring item(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        item.resize(
            static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
        if (item == text) return i;
    }
    return CB_ERR;
}

// The list's current item follows a text the form sets (none for a text of
// no item), so that Down and Up count from what the box shows; the
// operator's own typing is left alone.
void show_category(HWND combo, const std::wstring& text) {
    const LRESULT item = exact_item(combo, text);
    const HWND focus = GetFocus();
    const bool typing = focus == combo || IsChild(combo, focus);
    const bool stale = SendMessageW(combo, CB_GETCURSEL, 0, 0) != item && !typing;
    if (window_text(combo) == text && !stale) return;
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    if (window_text(combo) != text) SetWindowTextW(combo, text.c_str());
}

}  // namespace

void show_state(HWND w, const Control& control, const ControlState& state) {
    const Kind kind = control.kind;
    if (kind == Kind::ComboBox) show_category(w, wide(state.text));
    if (kind == Kind::TextBox || kind == Kind::Label) {
        const std::wstring text = kind == Kind::Label ? shown_caption(control, state.text) : wide(state.text);
        if (window_text(w) != text) SetWindowTextW(w, text.c_str());
    }
    if (kind == Kind::CheckBox || kind == Kind::OptionButton) {
        const WPARAM check = state.checked ? BST_CHECKED : BST_UNCHECKED;
        if (static_cast<WPARAM>(SendMessageW(w, BM_GETCHECK, 0, 0)) != check) SendMessageW(w, BM_SETCHECK, check, 0);
    }
    if (((GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) != 0) != state.visible)
        ShowWindow(w, state.visible ? SW_SHOWNA : SW_HIDE);
    if ((IsWindowEnabled(w) != FALSE) != state.enabled) EnableWindow(w, state.enabled ? TRUE : FALSE);
}

std::optional<COLORREF> background_colour(Background background) {
    switch (background) {
        case Background::Standard: return std::nullopt;
        case Background::LightGrey: return RGB(224, 224, 224);
        case Background::White: return RGB(255, 255, 255);
        case Background::ButtonFace: return GetSysColor(COLOR_BTNFACE);
    }
    return std::nullopt;
}

}  // namespace tariff::win32
