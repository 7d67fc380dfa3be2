/*
 * Shows a teacher's preview in a child window made of three static texts and a read-only box of
 * lines. New content comes in through show or update, which write it into the controls; the text
 * getters read it back from there, so the controls hold the one copy. Line ends are turned to CR
 * LF on the way in and back to LF on the way out. The places of the controls are worked out in
 * lay_out, which runs again when the panel's size changes.
 */
#include "win32/preview_window.h"

#include <commctrl.h>

#include <algorithm>

#include "commands/preview_command.h"
#include "win32/control_windows.h"
#include "win32/pixels.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

constexpr const wchar_t* preview_class = L"TarifikatsiyaPreview";

// Windows boxes break lines at CR LF; the model's lines are joined by LF.
std::wstring with_crlf(const std::string& text) {
    // Expects bare LF between lines: "a", LF, "b" becomes "a", CR, LF, "b", and a CR already there
    // would be doubled.
    std::wstring out;
    for (wchar_t c : wide(text)) {
        if (c == L'\n') out += L'\r';
        out += c;
    }
    return out;
}

// Undoes with_crlf, so that a control's text can be compared with the model's.
std::string without_cr(HWND window) {
    std::string text = narrow(window_text(window));
    std::erase(text, '\r');
    return text;
}

// The control starts with no size; lay_out gives it its place.
HWND child(HWND parent, const wchar_t* cls, DWORD style) {
    return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

PreviewWindow::PreviewWindow(HWND form_window, bool quiet) : owner_(form_window), quiet_(quiet) {
    // The class is registered for each panel; when it exists already the call fails, and the class
    // registered before serves.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = preview_class;
    RegisterClassExW(&wc);
    const int dpi = window_dpi(owner_);
    // hidden until shown, and no stop of Tab: the keyboard stays on the form
    window_ = CreateWindowExW(0, preview_class, L"Перегляд", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, owner_, nullptr,
                              GetModuleHandleW(nullptr), this);
    title_ = child(window_, WC_STATICW, SS_LEFT | SS_NOPREFIX);
    SetWindowTextW(title_, L"Перегляд");
    messages_ = child(window_, WC_STATICW, SS_LEFT | SS_NOPREFIX);
    heading_ = child(window_, WC_STATICW, SS_LEFT | SS_NOPREFIX);
    lines_ = child(window_, WC_EDITW,
                   WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL);
    // the lines stand as in the file, blanks and all
    fixed_ =
        CreateFontW(-MulDiv(10, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    // The font is 10 points high, 13 pixels at 96 DPI and 20 at 144; the minus sign asks for the
    // height of the characters without the extra leading.
    SendMessageW(lines_, WM_SETFONT, reinterpret_cast<WPARAM>(fixed_), FALSE);
    const auto gui = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageW(title_, WM_SETFONT, gui, FALSE);
    SendMessageW(messages_, WM_SETFONT, gui, FALSE);
    SendMessageW(heading_, WM_SETFONT, gui, FALSE);
    lay_out();
}

PreviewWindow::~PreviewWindow() {
    // The fixed font was created by this object and so is deleted here; the other controls use a
    // stock font, which needs no deleting.
    if (fixed_) DeleteObject(fixed_);
}

void PreviewWindow::update(const TeacherPreview& preview) {
    std::string messages, lines;
    // the number boxes not read whole come first, above the block they are read into
    for (const std::string& r : preview.readings) messages += (messages.empty() ? "" : "\n") + r;
    for (const Message& m : preview.messages) messages += (messages.empty() ? "" : "\n") + m.title + " " + m.text;
    for (const std::string& line : preview.lines) lines += (lines.empty() ? "" : "\n") + line;
    SetWindowTextW(messages_, with_crlf(messages).c_str());
    SetWindowTextW(heading_, with_crlf(preview.heading).c_str());
    // An equal text is not set again, which leaves the box's scroll position and selection alone.
    if (without_cr(lines_) == lines) return;
    // typing in a box lower down the form keeps its lines in view
    const auto first = SendMessageW(lines_, EM_GETFIRSTVISIBLELINE, 0, 0);
    SetWindowTextW(lines_, with_crlf(lines).c_str());
    SendMessageW(lines_, EM_LINESCROLL, 0, first);
    lay_out();
}

void PreviewWindow::show(const TeacherPreview& preview) {
    // The texts go in before the window appears, so the panel does not flash its former content.
    update(preview);
    // SW_SHOWNA shows the panel without activating it. A quiet panel stays hidden, yet it still
    // counts as shown, and the listener is told so.
    if (!quiet_) ShowWindow(window_, SW_SHOWNA);
    set_shown(true);
}

void PreviewWindow::place(const RECT& rect) {
    MoveWindow(window_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void PreviewWindow::hide() {
    ShowWindow(window_, SW_HIDE);
    set_shown(false);
}

void PreviewWindow::set_shown(bool shown) {
    // The flag changes before the listener is called, so a listener that asks shown() gets the new
    // state.
    shown_ = shown;
    if (shown_listener_) shown_listener_(shown);
}

// Stacks the controls from the top down. At 96 DPI the title stands at 8 and the messages at 28;
// with messages the heading stands at 76 and the lines at 108, without them at 28 and 60.
void PreviewWindow::lay_out() {
    RECT r;
    GetClientRect(window_, &r);
    const int dpi = window_dpi(window_);
    const int margin = MulDiv(8, dpi, standard_dpi), line = MulDiv(16, dpi, standard_dpi);
    const bool any_message = GetWindowTextLengthW(messages_) > 0;
    const int message_lines = any_message ? 3 : 0;
    int top = margin;
    MoveWindow(title_, margin, top, r.right - 2 * margin, line, TRUE);
    top += line + margin / 2;
    MoveWindow(messages_, margin, top, r.right - 2 * margin, message_lines * line, TRUE);
    top += message_lines * line;
    MoveWindow(heading_, margin, top, r.right - 2 * margin, 2 * line, TRUE);
    top += 2 * line;
    // The lines take the height that is left. The lower bound of 0 matters while the panel is
    // small, as at its creation, when it has no size yet.
    MoveWindow(lines_, margin, top, r.right - 2 * margin, std::max(0L, r.bottom - top - margin), TRUE);
}

std::string PreviewWindow::messages() const { return without_cr(messages_); }
std::string PreviewWindow::heading() const { return without_cr(heading_); }
std::string PreviewWindow::lines() const { return without_cr(lines_); }

LRESULT CALLBACK PreviewWindow::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    // The pointer stored at WM_NCCREATE is the one the constructor passed as the last argument of
    // CreateWindowExW; until then it is null. A size message can also arrive before the controls
    // exist, and lines_, created last, tells that all of them do.
    auto* self = reinterpret_cast<PreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_SIZE && self->lines_) self->lay_out();
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tariff::win32
