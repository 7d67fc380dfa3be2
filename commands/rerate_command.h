#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_output.h"
#include "commands/continue_command.h"
#include "sheet/sheet_columns.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The list's teacher blocks composed again at another rate scale: the bytes
// of the statement as they become, and what changed. A block that does not
// compose again to its own bytes at the rates it shows (edited by hand) is
// kept as it stands.
struct ReratedList {
    std::string bytes;
    std::size_t teachers = 0;           // the teacher blocks after the last title block
    std::size_t changed = 0;            // those whose bytes the new rates change
    std::size_t summaries = 0;          // summary blocks after the last title block, dropped
    std::vector<std::string> kept;      // teachers whose hand-edited blocks stay as written
    std::optional<Field> out_of_range;  // a field whose number the new rates cannot pay
    TotalTexts totals = zero_totals();  // the run of the list as it becomes
    // its spreadsheet, row by row as the blocks are re-rated, with every extra's columns until it is written
    std::string sheet = sheet_opening(every_sheet_extra);
    SheetExtras sheet_shows;          // the extras its rows show, as they were made
    std::vector<std::size_t> blocks;  // digests of its teacher blocks as they become
};

// None for a statement this program could not have written: the error then
// names its line.
std::optional<ReratedList> rerated_bytes(std::string_view bytes, const RateScale& scale, std::string& error,
                                         bool* torn = nullptr);

// "Правка → Перерахувати список за розрядами форми": every teacher of the
// school's list after its last title block composed again from the inputs
// its block shows with the whole rate strip as it stands (five category
// rates, the post rate, the prestige percentage and the raise), in one
// atomic rewrite under the statement's lock with its numbered copy kept
// first; the summaries of the list dropped, the spreadsheet derived again,
// and the run of the list as rewritten.
std::optional<ContinuedRun> rerate_list(std::string_view school, const RateScale& scale, const CommandOutput& out);

}  // namespace tariff
