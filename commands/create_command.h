#pragma once

#include <string_view>

#include "commands/command_output.h"
#include "commands/run_state.h"

namespace tariff {

// "Утворити нову тарифікацію": starts the school's file anew with its title
// block, and empties the spreadsheet beside it when there is one.
void create_new_tariffication(std::string_view school, RunState& run, const CommandOutput& out);

}  // namespace tariff
