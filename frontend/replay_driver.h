#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

#include "commands/dialog_answer.h"
#include "replay/replay_reader.h"

namespace tariff {

// What a replay needs of a window: its own controls and menu, reached as a
// person's clicks and typing reach them.
class ReplayWindow {
public:
    enum class ControlState { Usable, Hidden, Disabled };

    virtual ~ReplayWindow() = default;
    // Under a replay its answer lines answer the dialogs; nullptr ends that.
    virtual void replay_with(DialogAnswerer* answers) = 0;
    // The Nth teacher of the list on the form, to correct.
    virtual void pick(std::size_t number) = 0;
    // A command of the menu by its name, as its shortcut reaches it.
    virtual void run_menu(std::string_view command) = 0;
    virtual ControlState control_state(std::size_t control) const = 0;
    // A set, tick, untick, choose or click on a usable control of the table.
    virtual void perform(std::size_t control, const ReplayAction& action) = 0;
    // Set once the summary command has ended the program.
    virtual bool ended() const = 0;
    // Between two actions, once the window has not ended: what a command left for later.
    virtual void after_action() {}
};

// Runs the actions on the window. Stops after the summary command, or at an
// action on a hidden or disabled control, which it names on errors ("line 4:
// Text9 is hidden"). Returns the exit status.
int run_replay(ReplayWindow& window, std::span<const ReplayAction> actions, std::ostream& errors);

}  // namespace tariff
