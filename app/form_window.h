#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QTimer>
#include <QWidget>

#include "app/message_dialog.h"
#include "app/wait_cursor.h"
#include "form/form.h"
#include "form/form_commands.h"
#include "form/menu_table.h"
#include "frontend/window_commands.h"
#include "settings/settings_file.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QMenuBar;
class QScrollArea;

namespace tariff {

class NumberMark;
class PreviewWindow;

// Form1: the menu bar, and below it the form's client area with one widget per
// control of the table, mirroring the form model. Edits, ticks and choices go
// into the model, every change of the model comes back onto the widgets (and
// onto the preview while it is shown), and the buttons and the menu run the
// commands.
class FormWindow : public QWidget, private NativeWindow {
public:
    explicit FormWindow(std::filesystem::path folder, QWidget* parent = nullptr);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // The widget of a control by its name, or nullptr.
    QWidget* widget(std::string_view name) const;
    QWidget* widget(std::size_t control) const { return widgets_[control]; }
    // The area of the controls, of the form's fixed size, below the menu bar.
    QWidget* client() const { return client_; }
    // What holds the form: it scrolls where the screen is smaller than the form.
    QScrollArea* scroll_area() const { return scroll_; }
    QMenuBar* menu_bar() const { return menu_bar_; }
    // The line under the form: what the last command did, or how the box
    // with the keyboard reads its number.
    QLabel* status_line() const { return status_; }
    // The action of a menu command by its name, or nullptr.
    QAction* action(std::string_view name) const;
    // The preview panel beside the form, made when it is first shown; nullptr before.
    PreviewWindow* preview() const { return preview_; }
    const Form& form() const { return form_; }
    // The settings file in which "Папка даних…" keeps its choice; empty for none.
    void set_settings_file(std::filesystem::path file) { window_commands_.use_settings(std::move(file)); }
    // Under a replay its answer lines answer the dialogs, and nothing is opened.
    void replay_with(DialogAnswerer* answers) { window_commands_.replay_with(answers); }
    // A command of the menu, as its shortcut runs it.
    void run_menu_command(const MenuCommand& command) { window_commands_.run(command); }
    // Shows what was wrong with the settings files, in one message.
    void tell_problems(const SettingsProblems& problems);
    // Puts the Nth teacher of the list on the form, to correct.
    void pick(std::size_t number) { window_commands_.pick(number); }
    // Set once the summary command has ended the program.
    bool ended() const { return ended_; }

protected:
    void showEvent(QShowEvent* event) override;
    // A person's close is asked about while the summary is due.
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build();
    void connect_control(std::size_t control);
    void show_control(std::size_t control);
    // A change a person made on a widget: into the model, and the model's
    // answer back onto the widget.
    template <typename Change>
    void take(std::size_t control, Change change);
    void run_command(std::size_t control);
    // The status line what the last command did.
    void show_status();
    // Every box's mark as the commands give them now, once the model has changed.
    void show_marks();
    void show_preview(bool shown);
    // What the commands ask of Qt.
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
    // The window as large as the form and the preview, within the screen's room.
    void fit_to_screen();

    Form form_;
    DialogMessenger messenger_{this};
    Commands commands_;
    WindowCommands window_commands_{commands_, messenger_, *this};
    QMenuBar* menu_bar_;
    QLabel* status_;
    QHBoxLayout* row_;  // the form and the preview beside it
    QWidget* client_;
    QScrollArea* scroll_;
    PreviewWindow* preview_ = nullptr;
    QSize fitted_frame_{-1, -1};  // the frame the window manager gave at the last fit
    // the preview follows once the model has settled, not at each of a reset's changes
    QTimer preview_update_;
    QMetaObject::Connection focus_watch_;  // the application's, undone before the window stops being one
    std::vector<QWidget*> widgets_;
    std::vector<NumberMark*> marks_;  // by control; nullptr until a mark first stands on it
    bool marks_due_ = false;          // the model changed since the marks were last shown
    std::optional<WaitCursor> waiting_;
    bool showing_ = false;  // the model is being put on the widgets
    bool ended_ = false;
};

}  // namespace tariff
