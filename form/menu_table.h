#pragma once

#include <span>
#include <string_view>

#include "commands/dialog_answer.h"

namespace tariff {

enum class MenuAction {
    Click,    // clicks a button of the form, as a person would
    Command,  // a command of the core, which Commands::run_menu runs by the name
    Preview,  // shows or hides the preview of the block
    Teachers,  // "Вчителі списку…": lists the statement's teachers to pick one; a replay gets them as a message
    DataFolder,  // "Папка даних…": chooses or makes the data folder, kept in the settings
    Guide,       // "Як працювати": the operator's guide
    About,       // "Про програму": version and licence
    Rates,       // "Розряди за тарифною сіткою…": the rate boxes filled from the tariff grid
};

// One command of the menu bar above the form.
struct MenuCommand {
    std::string_view name;  // the action's name, as tests and the replay call it
    std::string_view menu;  // the title of the menu it stands in
    std::string_view caption;
    std::string_view shortcut;  // in the portable text form of a key sequence
    MenuAction action;
    std::string_view button = {};  // the button a Click clicks
    // The keys of the dialog it opens, which a replay's answer line may give; nullptr: it opens none to answer.
    const DialogKeys* dialog = nullptr;
};

// The commands in the order of their menus and of the items in each.
std::span<const MenuCommand> menu_commands();

const MenuCommand* menu_command(std::string_view name);

// Whether a replay may run the command: not one that waits for a person in a
// dialog, unless an answer line answers it.
bool replayable(const MenuCommand& command);

}  // namespace tariff
