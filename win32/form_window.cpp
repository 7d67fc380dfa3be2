#include "win32/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "form/control_names.h"
#include "form/mnemonics.h"
#include "form/number_marks.h"
#include "form/rates_dialog.h"
#include "form/subject_search.h"
#include "win32/control_windows.h"
#include "win32/form_keys.h"
#include "win32/form_menu.h"
#include "win32/gap_caption.h"
#include "win32/grid_dialog.h"
#include "win32/native_dialogs.h"
#include "win32/pixels.h"
#include "win32/reader_names.h"
#include "win32/status_bar.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

constexpr const wchar_t* form_class = L"TarifikatsiyaForm1";
// the form's area paints its face under the frame too, which draws only its line and caption
constexpr DWORD form_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int status_bar_id = 99;

void register_form_class(WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = form_class;
    RegisterClassExW(&wc);
}

}  // namespace

FormWindow::FormWindow(std::filesystem::path folder, bool quiet)
    : commands_(form_, std::move(folder), messenger_), quiet_(quiet) {
    INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&common);
    register_form_class(window_proc);
    menu_ = make_menu_bar();
    accelerators_ = make_accelerators();
    window_ = CreateWindowExW(0, form_class, L"Тарифікація", form_style, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                              menu_, GetModuleHandleW(nullptr), this);
    dpi_ = window_dpi(window_);
    messenger_.set_owner(window_);
    area_ = std::make_unique<FormArea>(window_);
    // under the form, outside its area, as the menu bar stands above it
    status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(status_bar_id)), GetModuleHandleW(nullptr),
                              nullptr);
    draw_cut_with_ellipsis(status_);
    preview_ = std::make_unique<PreviewWindow>(window_, quiet_);
    build();
    fit_to_screen();
    preview_->set_shown_listener([this](bool shown) {
        const auto* command = menu_command("mnuPreview");
        if (command) CheckMenuItem(menu_, static_cast<UINT>(menu_id(*command)), shown ? MF_CHECKED : MF_UNCHECKED);
    });
    form_.set_listener([this](std::size_t control) {
        show_control(control);
        // the preview follows once the model has settled, not at each of a reset's changes
        if (preview_->shown() && !std::exchange(preview_due_, true)) PostMessageW(window_, WM_APP, 0, 0);
    });
}

FormWindow::~FormWindow() {
    form_.set_listener({});
    if (IsWindow(window_)) close_window();
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
    for (const auto& entry : brushes_) DeleteObject(entry.second);
}

void FormWindow::build() {
    const auto table = controls();
    for (std::size_t i = 0; i < table.size(); ++i) {
        HWND w = create_control(area_->page(), table[i], first_control_id + static_cast<int>(i));
        controls_.push_back(w);
        painted_.push_back(table[i].background);
        // a control the keyboard reaches comes into view, the box inside a list too
        area_->watch_focus(w);
        if (table[i].kind == Kind::ComboBox) area_->watch_focus(typing_box(w, Kind::ComboBox));
        if (table[i].kind == Kind::TextBox || table[i].kind == Kind::ComboBox) {
            const auto name = [this, i] { return wide(control_name(form_, i)); };
            name_for_readers(w, name);
            if (table[i].kind == Kind::ComboBox) name_for_readers(typing_box(w, Kind::ComboBox), name);
        }
    }
    stack_in_focus_order();
    place_controls();
    marks_.resize(controls_.size());
    for (std::size_t i = 0; i < controls_.size(); ++i) show_control(i);
    show_marks();
}

// Tab walks the siblings in their z-order: the focus order first, then the
// captions, the frame beneath everything so that the grid and Command2 stand on it.
void FormWindow::stack_in_focus_order() {
    std::vector<bool> stacked(controls_.size(), false);
    HWND above = HWND_TOP;
    auto stack = [&](std::size_t i) {
        SetWindowPos(controls_[i], above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = controls_[i];
        stacked[i] = true;
    };
    // a label that names a box stands right before it, where a screen reader looks for the box's name
    for (std::string_view name : focus_order()) {
        for (const FormMnemonic& m : form_mnemonics())
            if (m.target == name && controls()[*control_index(m.caption.name)].kind == Kind::Label)
                stack(*control_index(m.caption.name));
        stack(*control_index(name));
    }
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (!stacked[i] && controls()[i].kind != Kind::Frame) stack(i);
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (!stacked[i]) stack(i);
    // the status line stands apart from the form, above all of it
    SetWindowPos(status_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FormWindow::place_controls() {
    const auto table = controls();
    for (std::size_t i = 0; i < table.size(); ++i) {
        RECT r = client_rect(table[i], dpi_);
        // a list's window reaches down over its items when it drops
        if (table[i].kind == Kind::ComboBox) r.bottom += MulDiv(160, dpi_, standard_dpi);
        MoveWindow(controls_[i], r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->font(table[i].font, dpi_)), FALSE);
    }
    fit_gaps();
    area_->set_form(form_size(), dpi_);
    InvalidateRect(area_->page(), nullptr, TRUE);
}

PixelSize FormWindow::form_size() const {
    return {twips_to_pixels(client_width, dpi_), twips_to_pixels(client_height, dpi_)};
}

// Tells each caption with runs of blanks which boxes stand in them.
void FormWindow::fit_gaps() {
    for (CaptionGaps& caption : caption_gaps([this](std::size_t c) { return form_rect(controls()[c], dpi_); }))
        gap_captions_.set(controls_[caption.label], controls()[caption.label].name, std::move(caption.gaps));
}

void FormWindow::fit_to_screen() {
    SendMessageW(status_, WM_SIZE, 0, 0);
    RECT bar{};
    GetWindowRect(status_, &bar);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const SIZE frame = outer_size({0, 0}, form_style, 0, true, dpi_);
    // a menu bar that takes two lines makes the client area shorter than asked: measured, and fitted again
    int menu_lines = 0;
    bool across = false;
    for (int pass = 0; pass < 2; ++pass) {
        const ScreenRoom room{{work.right - work.left, work.bottom - work.top}, {frame.cx, frame.cy + menu_lines}};
        const WindowFit fit =
            fit_window(form_size(), bar.bottom - bar.top, preview_->shown(), room, scroll_bar_width(dpi_));
        preview_width_ = fit.preview_width;
        across = fit.scrolls_across;
        const SIZE outer{fit.window.width + room.frame.width, fit.window.height + room.frame.height};
        // a window grown by the preview moves back onto the work area
        RECT now;
        GetWindowRect(window_, &now);
        const PixelPoint at =
            kept_within({work.left, work.top, work.right, work.bottom}, {now.left, now.top}, {outer.cx, outer.cy});
        SetWindowPos(window_, nullptr, at.x, at.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT got;
        GetClientRect(window_, &got);
        if (got.bottom == fit.window.height) break;
        menu_lines += fit.window.height - got.bottom;
    }
    lay_out();
    // the buttons at the form's right stay in view when the preview narrows it
    if (across) area_->show(control_window("Command3"));
}

void FormWindow::lay_out() {
    if (!area_ || !preview_) return;
    SendMessageW(status_, WM_SIZE, 0, 0);
    RECT client, bar;
    GetClientRect(window_, &client);
    GetWindowRect(status_, &bar);
    const WindowParts parts =
        window_parts({client.right, client.bottom}, preview_->shown() ? preview_width_ : 0, bar.bottom - bar.top);
    area_->place({parts.form.left, parts.form.top, parts.form.right, parts.form.bottom});
    preview_->place({parts.preview.left, parts.preview.top, parts.preview.right, parts.preview.bottom});
}

HWND FormWindow::control_window(std::string_view name) const {
    const auto i = control_index(name);
    return i ? controls_[*i] : nullptr;
}

std::optional<std::size_t> FormWindow::control_of(HWND window) const {
    if (!window || GetParent(window) != area_->page()) return std::nullopt;
    const int i = GetDlgCtrlID(window) - first_control_id;
    if (i < 0 || static_cast<std::size_t>(i) >= controls_.size() || controls_[static_cast<std::size_t>(i)] != window)
        return std::nullopt;
    return static_cast<std::size_t>(i);
}

void FormWindow::show_control(std::size_t control) {
    const bool was_showing = std::exchange(showing_, true);
    const ControlState& state = form_.state(control);
    show_state(controls_[control], controls()[control], state);
    if (std::exchange(painted_[control], state.background) != state.background)
        InvalidateRect(controls_[control], nullptr, TRUE);
    showing_ = was_showing;
    marks_due_ = true;
    for (std::string_view named : named_by(controls()[control].name))
        if (const auto i = control_index(named); i && *i < controls_.size()) tell_name_changed(controls_[*i]);
}

std::optional<std::size_t> FormWindow::focused_control() const {
    HWND focus = GetFocus();
    // an editable list has the keyboard in its own box
    if (const auto control = control_of(focus)) return control;
    return focus ? control_of(GetParent(focus)) : std::nullopt;
}

void FormWindow::show_marks() {
    marks_due_ = false;
    const std::vector<MisreadBox> now = commands_.marks();
    bool focused_changed = false;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& c = controls()[i];
        if (c.kind != Kind::TextBox && c.kind != Kind::ComboBox) continue;
        const auto found = std::ranges::find(now, std::string_view(c.name), &MisreadBox::box);
        const ControlState& state = form_.state(i);
        std::string words = found != now.end() && state.visible && state.enabled ? found->reading : std::string();
        if (words == marks_[i]) continue;
        mark_number_box(controls_[i], !words.empty());
        marks_[i] = std::move(words);
        if (focused_control() == i) focused_changed = true;
    }
    if (focused_changed) show_status();
}

void FormWindow::show_status() {
    std::string text = commands_.status();
    if (const auto control = focused_control(); control && !marks_[*control].empty())
        text = misread_line({controls()[*control].name, marks_[*control]});
    const std::wstring shown = wide(text);
    if (window_text(status_) == shown) return;
    show_status_text(status_, shown.c_str());
    // the status bar's text is its name to a screen reader, which the control itself does not tell of a change
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, status_, OBJID_CLIENT, CHILDID_SELF);
}

void FormWindow::focus_box(std::string_view box) {
    if (!IsWindow(window_)) return;
    HWND w = typing_box(control_window(box), control(box).kind);
    // the box a command names stands with the form above it in view: after
    // an add the rates' strip stays where the operator sees it
    area_->show_from_start(w);
    win32::focus_box(w);
    // a message box that was shown gives the window back its focus once it closes
    last_focus_ = w;
}

void FormWindow::show_status(const std::string&) {
    if (!IsWindow(window_)) return;
    show_marks();
    show_status();
}

void FormWindow::show(int show_command) {
    ShowWindow(window_, show_command);
    UpdateWindow(window_);
    // the operator's first keys replace the school's name
    win32::focus_box(controls_[*control_index(focus_order().front())]);
}

bool FormWindow::translate(MSG& message) {
    if (!IsWindow(window_)) return false;
    // the menu's shortcuts come first, also while the cursor is in a box
    if (TranslateAcceleratorW(window_, accelerators_, &message)) return true;
    // the wheel scrolls the form, also while a box has the focus; a list that is open keeps it
    if ((message.message == WM_MOUSEWHEEL || message.message == WM_MOUSEHWHEEL) &&
        (message.hwnd == area_->view() || IsChild(area_->view(), message.hwnd))) {
        const auto list = control_of(GetParent(GetFocus()));
        const bool open = list && controls()[*list].kind == Kind::ComboBox &&
                          SendMessageW(controls_[*list], CB_GETDROPPEDSTATE, 0, 0) != 0;
        if (!open) {
            SendMessageW(area_->view(), message.message, message.wParam, message.lParam);
            return true;
        }
    }
    win32::read_letter_key_as_ukrainian(message);
    if (take_form_key(message)) return true;
    return IsDialogMessageW(window_, &message) != FALSE;
}

std::optional<DialogAnswer> FormWindow::ask_rates(DialogAnswer shown) {
    return GridDialog(window_, commands_.first_rank_table()).answer("mnuRates", std::move(shown));
}

std::string FormWindow::today() const {
    SYSTEMTIME today;
    GetLocalTime(&today);
    return form_date(today.wYear, today.wMonth, today.wDay);
}

void FormWindow::show_waiting(bool waiting) {
    if (waiting)
        waiting_.emplace();
    else
        waiting_.reset();
}

// The window widens by the preview, or narrows again, within the work area.
void FormWindow::show_preview(bool shown) {
    if (shown)
        preview_->show(commands_.preview());
    else
        preview_->hide();
    fit_to_screen();
}

void FormWindow::run_command(std::size_t control) {
    if (window_commands_.run_button(controls()[control].name) != AfterCommand::EndProgram) return;
    ended_ = true;
    close_window();
}

// Hidden first, so that the controls going one by one repaint nothing.
void FormWindow::close_window() {
    ShowWindow(window_, SW_HIDE);
    DestroyWindow(window_);
}

int run_message_loop(FormWindow& window) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.translate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// A subject's letters typed on the grid's subject column move to that subject.
// A group's letter with Alt, or typed on a control that takes no typing,
// moves the focus without ticking (the dialog manager would click a check
// box); Enter on a push button clicks it, as Space does.
bool FormWindow::take_form_key(const MSG& message) {
    const auto focused = control_of(GetFocus());
    const bool typing = focused && (controls()[*focused].kind == Kind::TextBox);
    const bool in_list = GetParent(GetFocus()) && control_of(GetParent(GetFocus()));
    // a letter on a subject's check box goes to the subject it begins, never to a group
    if (message.message == WM_CHAR && focused && is_subject_check(controls()[*focused].name) &&
        SubjectSearch::is_search_letter(static_cast<char32_t>(message.wParam))) {
        if (const auto found = subject_search_.type(static_cast<char32_t>(message.wParam), controls()[*focused].name))
            win32::focus_box(control_window(*found));
        return true;
    }
    if (message.message == WM_SYSCHAR || (message.message == WM_CHAR && focused && !typing && !in_list))
        if (const auto target = mnemonic_target(static_cast<wchar_t>(message.wParam))) {
            win32::focus_box(typing_box(control_window(*target), control(*target).kind));
            return true;
        }
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && focused &&
        controls()[*focused].kind == Kind::CommandButton && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
        SendMessageW(controls_[*focused], BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

}  // namespace tariff::win32
