#pragma once

#include <span>
#include <string_view>

#include "commands/dialog_answer.h"

namespace tariff {

class Commands;

// What a command of the menu acts on: the core's commands, and the window
// that holds the form, whichever toolkit draws it.
class MenuTarget {
public:
    virtual ~MenuTarget() = default;
    virtual Commands& commands() = 0;
    // A button of the form, clicked as a person clicks it.
    virtual void click(std::string_view button) = 0;
    virtual void toggle_preview() = 0;
    // "Вчителі списку…": the teachers of the list to pick one.
    virtual void list_teachers() = 0;
    // "Тарифікаційний список…": the heading asked for, the list's files written.
    virtual void write_list() = 0;
    // "Папка даних…": the data folder chosen or made, kept in the settings.
    virtual void choose_data_folder() = 0;
    // "Розряди за тарифною сіткою…": the rate boxes filled from the tariff grid.
    virtual void choose_rates() = 0;
    // "Зведення шкіл…": the folders asked for, the district's table written.
    virtual void consolidate() = 0;
    virtual void show_guide() = 0;
    virtual void show_about() = 0;
};

// The one function a command of the menu runs.
using MenuRun = void (*)(MenuTarget&);

// One command of the menu bar above the form.
struct MenuCommand {
    std::string_view name;  // the action's name, as tests and the replay call it
    std::string_view menu;  // the title of the menu it stands in
    std::string_view caption;
    std::string_view shortcut;  // in the portable text form of a key sequence
    MenuRun run;
    // The keys of the dialog it opens, which a replay's answer line may give; nullptr: it opens none to answer.
    const DialogKeys* dialog = nullptr;
    bool checkable = false;  // shows and hides something, with a tick beside it while shown
};

// The commands in the order of their menus and of the items in each.
std::span<const MenuCommand> menu_commands();

const MenuCommand* menu_command(std::string_view name);

// Whether a replay may run the command without an answer line after it: not
// one whose dialog would wait for a person.
bool replayable(const MenuCommand& command);

}  // namespace tariff
