// What the form's window does with the messages Windows sends it: the
// controls' notifications into the model, the menu's commands, the colours
// of the controls and a change of DPI.
#include <utility>

#include "win32/control_windows.h"
#include "win32/form_keys.h"
#include "win32/form_menu.h"
#include "win32/form_window.h"
#include "win32/pixels.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

std::string list_item(HWND combo, LRESULT item) {
    const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0);
    if (length == CB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return narrow(text);
}

}  // namespace

LRESULT CALLBACK FormWindow::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle_message(message, wparam, lparam) : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT FormWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            if (lparam == 0) {
                if (const MenuCommand* command = menu_command_of(id)) run_menu_command(*command);
            } else if (const auto control = control_of(reinterpret_cast<HWND>(lparam))) {
                take_change(*control, HIWORD(wparam));
            }
            return 0;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return control_colour(message, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
        case WM_APP:
            preview_due_ = false;
            if (preview_->shown()) preview_->update(commands_.preview());
            return 0;
        case WM_ACTIVATE:
            // the cursor comes back to the box it left, as in a dialog
            if (LOWORD(wparam) == WA_INACTIVE)
                last_focus_ = GetFocus();
            else if (last_focus_ && IsWindow(last_focus_))
                SetFocus(last_focus_);
            return 0;
        case WM_SIZE: lay_out(); break;
        // a monitor of another size, or a taskbar moved or grown
        case WM_DISPLAYCHANGE: fit_to_screen(); break;
        case WM_SETTINGCHANGE:
            if (wparam == SPI_SETWORKAREA) fit_to_screen();
            break;
        case WM_DPICHANGED: change_dpi(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam)); return 0;
        case WM_PAINT:
            if (quit_after_paint_) PostMessageW(window_, WM_CLOSE, 0, 0);
            break;
        case WM_CLOSE:
            // a person's close is asked about while the summary is due
            if (ended_ || window_commands_.may_close()) close_window();
            return 0;
        case WM_MENUCHAR:
            // a command's letter typed in another layout than the Ukrainian one
            if (const auto item = win32::menu_item_on_key(reinterpret_cast<HMENU>(lparam), LOWORD(wparam)))
                return MAKELRESULT(*item, MNC_EXECUTE);
            break;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: break;
    }
    return DefWindowProcW(window_, message, wparam, lparam);
}

// A change a person made on a control: into the model, and the model's answer
// back onto the control.
void FormWindow::take_change(std::size_t control, WORD notification) {
    if (showing_) return;
    const Control& c = controls()[control];
    HWND w = controls_[control];
    switch (c.kind) {
        case Kind::TextBox:
            // the status line tells the reading of the box with the keyboard
            if (notification == EN_SETFOCUS || notification == EN_KILLFOCUS) show_status();
            if (notification != EN_CHANGE) return;
            form_.set_text(c.name, narrow(window_text(w)));
            break;
        case Kind::ComboBox:
            if (notification == CBN_SETFOCUS || notification == CBN_KILLFOCUS) show_status();
            if (notification == CBN_EDITCHANGE)
                form_.set_text(c.name, narrow(window_text(w)));
            else if (notification == CBN_SELCHANGE)
                form_.set_text(c.name, list_item(w, SendMessageW(w, CB_GETCURSEL, 0, 0)));
            else
                return;
            break;
        case Kind::CheckBox:
            if (notification != BN_CLICKED) return;
            form_.set_ticked(c.name, SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED);
            break;
        case Kind::OptionButton:
            // an option that gets the focus from the keyboard says "clicked"
            // without being chosen; only a real click chooses it
            if (notification != BN_CLICKED) return;
            if (SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED) form_.choose(c.name);
            break;
        case Kind::CommandButton:
            if (notification == BN_CLICKED) run_command(control);
            return;
        case Kind::Label:
        case Kind::Frame: return;
    }
    show_control(control);
    if (marks_due_) show_marks();
}

LRESULT FormWindow::control_colour(UINT message, HDC dc, HWND window) {
    const auto control = control_of(window);
    const auto colour = control ? background_colour(form_.state(*control).background) : std::nullopt;
    if (!colour)
        return DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window));
    SetBkColor(dc, *colour);
    return reinterpret_cast<LRESULT>(brush(*colour));
}

HBRUSH FormWindow::brush(COLORREF colour) {
    auto [entry, made] = brushes_.try_emplace(colour, nullptr);
    if (made) entry->second = CreateSolidBrush(colour);
    return entry->second;
}

void FormWindow::change_dpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    // the controls take the new faces before the old ones are freed
    auto old_fonts = std::exchange(fonts_, std::make_unique<FormFonts>());
    place_controls();
    old_fonts.reset();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    fit_to_screen();
}

}  // namespace tariff::win32
