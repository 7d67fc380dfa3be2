#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/messages.h"
#include "commands/run_state.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The teacher blocks a summary closes, as they stand in the statement, where
// they are not the ones the run accounts for.
struct ClosedBlocks {
    TotalTexts totals;                 // of the blocks as they stand, as a continue sums them
    std::size_t teachers = 0;          // the blocks after the last title
    std::vector<std::string> foreign;  // teachers whose blocks the run neither added nor read, in the file's order
    std::size_t gone = 0;              // blocks the run accounts for that the file no longer holds
};

// Compares the teacher blocks after the statement's last title with the
// run's own; nothing when they are the same, or when the bytes are not a
// file this program could have written (the spreadsheet and the list made
// after the summary name its line).
std::optional<ClosedBlocks> blocks_not_the_runs(std::string_view bytes, const std::filesystem::path& statement,
                                                const RunState& run, const RateScale& scale);

// Tells the operator that the summary followed the file, and whose blocks
// this window did not add.
Message closed_blocks_message(const std::filesystem::path& statement, const ClosedBlocks& closed);

}  // namespace tariff
