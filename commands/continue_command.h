#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/command_output.h"
#include "commands/list_rates.h"
#include "commands/messages.h"
#include "commands/run_state.h"
#include "statement/statement_reader.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The run of a list as one window that had added its teachers would hold it.
struct ContinuedRun {
    RunState run;
    std::size_t teachers = 0;             // the teacher blocks after the last title block
    std::vector<std::string> as_written;  // teachers whose figures are read as the block writes them
    std::vector<std::string> names;       // of every teacher counted, in the file's order
    ListRates rates;                      // the rates its blocks were composed with
    std::optional<RateScale> scale;       // the form's rates with the list's in their place, where they differ
    std::filesystem::path kept_copy;      // the copy of the file a rewrite kept; empty for none
};

// The run's totals gain a block's rate, hours and total as its lines write them.
void add_as_written(const ReadTeacher& block, TotalTexts& totals);

// The run of a statement's bytes, as the continue below reads them, or where
// they stop being a file this program could have written.
std::variant<ContinuedRun, StatementError> run_of_statement(std::string_view bytes,
                                                            const std::filesystem::path& statement,
                                                            const RateScale& scale);

// The digests of the teacher blocks after the last title of a statement's
// bytes, in their order; none where the bytes stop being a statement.
std::vector<std::size_t> standing_blocks(std::string_view bytes);

// Reads a statement block by block, keeping one at a time: the teachers after
// its last title block (all of them when it has none) give the run. A block
// that composes again byte for byte from the inputs it shows gives the exact
// amounts of that composition; any other is read as written. `scale` stands
// in for the rates a block does not show. A file this program could not have
// written is refused with its line.
std::variant<ContinuedRun, Message> continued_run(const std::filesystem::path& statement, const RateScale& scale);

// "Продовжити тарифікацію": the run of the school's list as if this window
// had added its teachers. Changes nothing but the run, and only when the
// whole file reads.
std::optional<ContinuedRun> continue_list(std::string_view school, const RateScale& scale, RunState& run,
                                          const CommandOutput& out);

}  // namespace tariff
