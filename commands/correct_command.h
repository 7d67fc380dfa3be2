#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "commands/command_output.h"
#include "commands/continue_command.h"
#include "commands/list_teachers.h"

namespace tariff {

// The statement's bytes with the teacher block at `place` replaced by
// `replacement` (removed when it is empty) and every summary block after it
// dropped; every other byte as it was. `dropped` counts the summaries.
std::string corrected_bytes(std::string_view bytes, const BlockPlace& place, std::string_view replacement,
                            const std::vector<BlockPlace>& summaries, std::size_t& dropped);

// What a replaced teacher becomes: its block and its row of the spreadsheet.
struct TeacherCorrection {
    std::string block;
    std::string row;                // of a spreadsheet without extras
    bool row_shows_extras = false;  // then the spreadsheet is made whole again
};

// "Замінити вчителя" (a replacement given) or "Вилучити вчителя" (none): the
// listed statement rewritten atomically under its lock, its previous bytes
// first kept in a numbered copy, and the teacher's row of the spreadsheet
// beside it with it; then the run of the list as rewritten. Refuses, changing
// nothing, when the file is not the one listed.
std::optional<ContinuedRun> correct_teacher(const ListedStatement& listed, std::size_t index,
                                            const std::optional<TeacherCorrection>& replacement, const RateScale& scale,
                                            const CommandOutput& out);

}  // namespace tariff
