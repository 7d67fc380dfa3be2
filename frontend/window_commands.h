#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/dialog_answer.h"
#include "commands/messages.h"
#include "form/form_commands.h"
#include "form/menu_table.h"
#include "frontend/heading_dialog.h"
#include "frontend/teacher_rows.h"

namespace tariff {

// A dialog of captioned fields: a line for a text, lines for a list of texts.
struct FieldDialog {
    std::string_view title;
    std::string_view ok;  // the OK button's text
    std::span<const FieldCaption> fields;
};

// What only a toolkit can do for the window's commands, with its own controls and dialogs.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    // The fields as a person leaves them, and the button; nothing when the dialog is closed.
    virtual std::optional<DialogAnswer> ask_fields(const FieldDialog& dialog, DialogAnswer shown) = 0;
    // "Папка даних…" as a person answers it: the system's folder picker, and
    // first, when `folder` is missing, whether to make it or choose another.
    virtual std::optional<DialogAnswer> ask_folder(DialogAnswer shown) = 0;
    // A button of the form clicked as a person clicks it: hidden or disabled, nothing.
    virtual void click(std::string_view button) = 0;
    virtual void toggle_preview() = 0;
    // The number picked, from 1; nothing when the list is closed without a pick.
    virtual std::optional<std::size_t> pick_teacher(const TeacherRows& rows) = 0;
    // Windows to read beside the form, made once and shown again: the guide
    // in Markdown, the version and licence as plain text.
    virtual void show_guide(const Message& guide) = 0;
    virtual void show_about(const Message& about) = 0;
    // In the system's browser; false when it cannot be started.
    virtual bool open_document(const std::filesystem::path& document) = 0;
    virtual void show_title(const std::string& title) = 0;
    // "Зведення шкіл…" as a person answers it: a list of folders, each added
    // with the system's folder picker; the `folders` and the button.
    virtual std::optional<DialogAnswer> ask_consolidation(DialogAnswer shown) = 0;
    // What the last command did, for the line under the form.
    virtual void show_status(const std::string& status) = 0;
    // The keyboard to a box of the form, its text selected: where the next word goes.
    virtual void focus_box(std::string_view box) = 0;
    // "Розряди за тарифною сіткою…" as a person answers it, in the toolkit's grid dialog.
    virtual std::optional<DialogAnswer> ask_rates(DialogAnswer shown) = 0;
    // Today as the form writes a date.
    virtual std::string today() const = 0;
    // The wait cursor on or off: a command may wait for another writer's lock.
    virtual void show_waiting(bool waiting) = 0;
};

// The menu's target for both windows: the core's commands, the dialogs
// answered by a person in the window, or under a replay by its answer lines,
// with a message where a person would get a window to read or to pick from.
class WindowCommands : public MenuTarget {
public:
    WindowCommands(Commands& commands, Messenger& messenger, NativeWindow& window)
        : commands_(commands), messenger_(messenger), window_(window) {}

    // Under a replay: its answers instead of the person's, and nothing opened.
    void replay_with(DialogAnswerer* answers) {
        replay_ = answers;
        commands_.answer_questions_with(answers);
    }
    bool replaying() const { return replay_ != nullptr; }

    void run(const MenuCommand& command);
    // The command of a button of the form.
    AfterCommand run_button(std::string_view button);
    // The Nth teacher of the list on the form, to correct.
    void pick(std::size_t number);
    // The operator's settings file taken at the window's start (empty: none),
    // and the line under the form told when the rate strip lags the grid.
    void use_settings(std::filesystem::path file);
    // After each command: the title, the status line and the focus.
    void show_title();
    // Whether the window may close at a person's wish: asked when this window
    // added teachers and no summary followed; nothing is written either way.
    bool may_close();

    Commands& commands() override { return commands_; }
    void click(std::string_view button) override { window_.click(button); }
    void toggle_preview() override { window_.toggle_preview(); }
    void list_teachers() override;
    void write_list() override;
    void choose_data_folder() override;
    void consolidate() override;
    void show_guide() override;
    void show_about() override;
    void choose_rates() override;

private:
    // The wait cursor while a command runs, and the ordinary one while a person answers its dialog.
    class Waiting;
    class NotWaiting;

    Commands& commands_;
    Messenger& messenger_;
    NativeWindow& window_;
    DialogAnswerer* replay_ = nullptr;
    // commands run inside commands: a menu row clicks a button
    int waiting_ = 0;
};

}  // namespace tariff
