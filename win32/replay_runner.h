#pragma once

#include <ostream>
#include <span>

#include "replay/replay_reader.h"

namespace tariff::win32 {

class FormWindow;

// Runs the actions on the window's controls through the messages a person's
// clicks and typing send them (WM_SETTEXT, BM_CLICK, a menu's WM_COMMAND).
// Stops after the summary command, or at an action on a hidden or disabled
// control, which it names on errors. Returns the exit status.
int run_replay(FormWindow& window, std::span<const ReplayAction> actions, std::ostream& errors);

}  // namespace tariff::win32
