#pragma once

#include <ostream>
#include <span>

#include "replay/replay_reader.h"

namespace tariff {

class FormWindow;

// Runs the actions on the window's widgets as a person's clicks and typing
// would reach them. Stops after the summary command, or at an action on a
// hidden or disabled control, which it names on errors. Returns the exit status.
int run_replay(FormWindow& window, std::span<const ReplayAction> actions, std::ostream& errors);

}  // namespace tariff
