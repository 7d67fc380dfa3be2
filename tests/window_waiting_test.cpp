// A command may wait up to five seconds for another writer's lock: every
// command of the menu and every button runs under the wait cursor, and a
// person answers a dialog with the ordinary one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form.h"
#include "frontend/window_commands.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

// A window that says what the cursor was at each thing it was asked, the
// dialogs closed without an answer.
class CursorWindow : public NativeWindow {
public:
    WindowCommands* commands = nullptr;
    bool waiting = false;
    int switches = 0;
    std::vector<std::string> asked_waiting;  // what was asked while the wait cursor showed

    std::optional<DialogAnswer> ask_fields(const FieldDialog&, DialogAnswer) override { return asked("fields"); }
    std::optional<DialogAnswer> ask_folder(DialogAnswer) override { return asked("folder"); }
    std::optional<DialogAnswer> ask_rates(DialogAnswer) override { return asked("rates"); }
    std::optional<DialogAnswer> ask_consolidation(DialogAnswer) override { return asked("consolidation"); }
    std::optional<std::size_t> pick_teacher(const TeacherRows&) override {
        asked("teachers");
        return std::nullopt;
    }
    void click(std::string_view button) override { commands->run_button(button); }
    void toggle_preview() override {}
    void show_guide(const Message&) override {}
    void show_about(const Message&) override {}
    bool open_document(const std::filesystem::path&) override { return false; }
    void show_title(const std::string&) override {}
    void show_status(const std::string&) override {}
    void focus_box(std::string_view) override {}
    std::string today() const override { return "01.09.2026"; }
    void show_waiting(bool on) override {
        EXPECT_NE(on, waiting) << "the cursor is set to what it already is";
        waiting = on;
        ++switches;
    }

private:
    std::nullopt_t asked(const char* what) {
        if (waiting) asked_waiting.emplace_back(what);
        return std::nullopt;
    }
};

struct Window {
    TempFolder folder;
    Form form;
    RecordingMessenger messenger;
    Commands commands{form, folder.path(), messenger};
    CursorWindow native;
    WindowCommands window{commands, messenger, native};
    Window() {
        native.commands = &window;
        form.set_text("Text1", "ЗОШ № 1");
        form.set_text("Text2", "Іваненко І. І.");
    }
};

TEST(WindowWaiting, EveryMenuCommandRunsUnderTheWaitCursorAndItsDialogsWithout) {
    for (const MenuCommand& command : menu_commands()) {
        SCOPED_TRACE(std::string(command.name));
        Window w;
        w.window.run(*menu_command("mnuAdd"));  // a list for the commands that read one
        const int before = w.native.switches;
        w.window.run(command);
        EXPECT_GE(w.native.switches - before, 2) << "no wait cursor";
        EXPECT_FALSE(w.native.waiting) << "the wait cursor stays after the command";
        EXPECT_TRUE(w.native.asked_waiting.empty()) << "a dialog under the wait cursor: " << w.native.asked_waiting[0];
    }
}

TEST(WindowWaiting, EveryButtonRunsUnderTheWaitCursor) {
    for (const char* button : {"Command1", "Command2", "Command3"}) {
        SCOPED_TRACE(button);
        Window w;
        w.window.run_button(button);
        EXPECT_EQ(w.native.switches, 2);
        EXPECT_FALSE(w.native.waiting);
    }
}

}  // namespace
}  // namespace tariff::testing
