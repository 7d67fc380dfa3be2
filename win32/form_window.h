#pragma once

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "form/form.h"
#include "form/form_commands.h"
#include "form/menu_table.h"
#include "form/subject_search.h"
#include "frontend/window_commands.h"
#include "win32/form_area.h"
#include "win32/form_fonts.h"
#include "win32/gap_caption.h"
#include "win32/message_box.h"
#include "win32/preview_window.h"
#include "win32/wait_cursor.h"

namespace tariff::win32 {

// The control of the table at index i has the id first_control_id + i.
inline constexpr int first_control_id = 100;

// Form1: the menu bar, and below it the form's area with one standard
// control per control of the table, mirroring the form model, the preview
// beside it while it is shown and the status line under both. The window
// fits the monitor's work area; where the form does not fit, its area
// scrolls. Edits, ticks and choices go into the model, every change of the
// model comes back onto the controls (and onto the preview while it is
// shown), and the buttons and the menu run the commands.
class FormWindow : private NativeWindow {
public:
    // A quiet window (the replay's) is made but never shown.
    explicit FormWindow(std::filesystem::path folder, bool quiet = false);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window_; }
    HWND control_window(std::size_t control) const { return controls_[control]; }
    // The window of a control by its name, or nullptr.
    HWND control_window(std::string_view name) const;
    std::optional<std::size_t> control_of(HWND window) const;
    // The control with the keyboard, an editable list's own box counted as the list.
    std::optional<std::size_t> focused_control() const;
    HMENU menu() const { return menu_; }
    // The part of the window the form stands in, which scrolls where the form does not fit.
    HWND form_area() const { return area_->view(); }
    ScrollPoint form_area_scrolled() const { return area_->scrolled(); }
    // The line under the form: what the last command did, or how the box
    // with the keyboard reads its number.
    HWND status_bar() const { return status_; }
    const Form& form() const { return form_; }
    BoxMessenger& messenger() { return messenger_; }
    PreviewWindow& preview() { return *preview_; }
    int dpi() const { return dpi_; }
    // Set once the summary command has ended the program.
    bool ended() const { return ended_; }
    void quit_after_first_paint() { quit_after_paint_ = true; }
    // The operator's settings file: the form takes the school and the scale
    // kept there, and "Запам'ятати школу й розряди" writes it.
    void use_settings(std::filesystem::path file) { window_commands_.use_settings(std::move(file)); }

    void show(int show_command);
    // Takes the keys of the menu's shortcuts and those that move between the
    // controls (Tab, Shift+Tab); true when the message is taken.
    bool translate(MSG& message);
    void run_menu_command(const MenuCommand& command) { window_commands_.run(command); }
    // The replay's pick of a teacher of the list.
    void pick(std::size_t number) { window_commands_.pick(number); }
    // Under a replay its answer lines answer the dialogs, and nothing is opened.
    void replay_with(DialogAnswerer* answers) { window_commands_.replay_with(answers); }

private:
    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
    void build();
    void stack_in_focus_order();
    void place_controls();
    void fit_gaps();
    // The window as large as the form and the preview, within the work area of its monitor.
    void fit_to_screen();
    void lay_out();
    PixelSize form_size() const;
    void show_control(std::size_t control);
    void take_change(std::size_t control, WORD notification);
    void run_command(std::size_t control);
    bool take_form_key(const MSG& message);
    void show_status();
    // Every box's mark as the commands give them now, once the model has changed.
    void show_marks();
    void close_window();
    void show_preview(bool shown);
    LRESULT control_colour(UINT message, HDC dc, HWND control);
    HBRUSH brush(COLORREF colour);
    void change_dpi(int dpi, const RECT& suggested);
    // What the commands ask of Windows.
    std::optional<DialogAnswer> ask_fields(const FieldDialog& dialog, DialogAnswer shown) override;
    std::optional<DialogAnswer> ask_folder(DialogAnswer shown) override;
    std::optional<DialogAnswer> ask_consolidation(DialogAnswer shown) override;
    void click(std::string_view button) override;
    void toggle_preview() override;
    std::optional<std::size_t> pick_teacher(const TeacherRows& rows) override;
    void show_guide(const Message& guide) override;
    void show_about(const Message& about) override;
    bool open_document(const std::filesystem::path& document) override;
    void show_title(const std::string& title) override;
    void show_status(const std::string& status) override;
    void focus_box(std::string_view box) override;
    std::optional<DialogAnswer> ask_rates(DialogAnswer shown) override;
    std::string today() const override;
    void show_waiting(bool waiting) override;

    Form form_;
    BoxMessenger messenger_;
    Commands commands_;
    WindowCommands window_commands_{commands_, messenger_, *this};
    bool quiet_;
    HWND window_ = nullptr;
    HMENU menu_ = nullptr;
    HWND status_ = nullptr;
    HACCEL accelerators_ = nullptr;
    std::unique_ptr<FormArea> area_;
    std::vector<HWND> controls_;
    std::vector<Background> painted_;  // the background each control was last drawn with
    std::vector<std::string> marks_;   // the words of each control's mark; empty: none
    bool marks_due_ = false;           // the model changed since the marks were last shown
    std::unique_ptr<FormFonts> fonts_ = std::make_unique<FormFonts>();
    std::map<COLORREF, HBRUSH> brushes_;
    GapCaptions gap_captions_;
    std::unique_ptr<PreviewWindow> preview_;
    HWND last_focus_ = nullptr;
    SubjectSearch subject_search_;
    int dpi_ = 96;
    int preview_width_ = 0;  // as the last fit gave it
    std::optional<WaitCursor> waiting_;
    bool showing_ = false;  // the model is being put on the controls
    bool preview_due_ = false;
    bool ended_ = false;
    bool quit_after_paint_ = false;
};

// Runs the window's messages until it is closed; returns the exit status.
int run_message_loop(FormWindow& window);

}  // namespace tariff::win32
