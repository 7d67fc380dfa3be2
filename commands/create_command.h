#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "commands/command_output.h"
#include "commands/run_state.h"

namespace tariff {

// "Утворити нову тарифікацію": starts the school's file anew with its title
// block, and empties the spreadsheet beside it when there is one. A list of
// teachers is first kept in a numbered copy beside it, whose path comes back.
std::optional<std::filesystem::path> create_new_tariffication(std::string_view school, RunState& run,
                                                              const CommandOutput& out);

}  // namespace tariff
