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
// Under the statement's lock it compares the teacher blocks after the last
// title with those the run accounts for; where another writer added,
// replaced or removed one, it writes the totals of the blocks as they stand
// (as a continue sums them, `scale` standing in for rates a block does not
// show) and says whose blocks this window did not add.
bool write_summary(std::string_view school, const RunState& run, const RateScale& scale, const CommandOutput& out,
                   const ListHeading& heading = {});

}  // namespace tariff
