#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/command_output.h"
#include "commands/messages.h"
#include "commands/run_state.h"
#include "commands/written_teacher.h"
#include "pay/running_totals.h"
#include "pay/teacher_block.h"
#include "sheet/sheet_columns.h"
#include "teacher/field.h"

namespace tariff {

// Everything one click of "Додати в тарифікацію" does, composed from the
// form's values alone before any of it is applied.
struct TeacherEntry : RowFigures {
    std::vector<Message> messages;  // shown first, in this order
    bool refused = false;           // the messages are all: nothing is written or changed
    bool sets_file_flag = false;
    std::vector<std::string> lines;  // the teacher block; empty when none is written
    std::string bytes;               // the block as the file gets it
    TotalTexts totals;               // the running totals once the block is written

    bool writes_block() const { return !lines.empty(); }
};

TeacherEntry compose_teacher_entry(const FormValues& values, const RunState& run, BoxOf box_of);

// What became of the form's teacher.
struct AddOutcome {
    bool reset_form = false;                // the form is cleared for the next teacher
    std::optional<WrittenTeacher> written;  // the teacher written, for taking it back
};

// Applies a composed entry: messages, file flag, the block appended to the
// school's file, and the running totals; the spreadsheet is made later, from
// the statement. A block that cannot be written changes no file and no total
// and keeps the form, so the operator can retry.
// `uncertain` keeps a block that a failed cut-back may have left in the file,
// so that a retry looks at the file's end before it writes the block again.
AddOutcome apply_teacher_entry(const TeacherEntry& entry, const FormValues& values, RunState& run,
                               const CommandOutput& out, std::optional<AppendedBlock>* uncertain = nullptr);

inline AddOutcome add_teacher(const FormValues& values, RunState& run, const CommandOutput& out,
                              std::optional<AppendedBlock>* uncertain = nullptr) {
    return apply_teacher_entry(compose_teacher_entry(values, run, out.box_of), values, run, out, uncertain);
}

}  // namespace tariff
