#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_output.h"
#include "commands/run_state.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The five lines of the summary block, from the running totals.
std::vector<std::string> summary_lines(const RunState& run);

// "Підсумок": appends the summary block when a file was named in this run,
// then writes the spreadsheet and the list (under the heading) from the
// statement. The run ends after it, the caller closing the window, unless
// another writer held the statement's lock or the school's name is too long
// for its files: then nothing is written and it returns false, so that the
// operator can press the button again.
bool write_summary(std::string_view school, const RunState& run, const CommandOutput& out,
                   const ListHeading& heading = {});

}  // namespace tariff
