#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commands/messages.h"
#include "commands/written_teacher.h"
#include "form/form.h"
#include "pay/pay_items.h"
#include "statement/file_output.h"
#include "statement/running_totals.h"

namespace tariff {

// A box whose text the block copies, with that text.
struct ShownText {
    std::string box;
    std::string text;

    bool operator==(const ShownText&) const = default;
};

// Everything one click of "Додати в тарифікацію" does, composed from the form
// alone before any of it is applied.
struct TeacherEntry {
    std::vector<Message> messages;  // shown first, in this order
    bool refused = false;           // the messages are all: nothing is written or changed
    bool sets_file_flag = false;
    std::vector<std::string> lines;  // the teacher block; empty when none is written
    std::string bytes;               // the block as the file gets it
    TotalTexts totals;               // Label15 to Label19 once the block is written
    double working_rate = 0;
    PayItems items;
    double base_pay = 0;
    double total_accrued = 0;
    std::vector<ShownText> shown;  // in the order the block copies them

    bool writes_block() const { return !lines.empty(); }
};

TeacherEntry compose_teacher_entry(const Form& form);

// Applies a composed entry: messages, file flag, the block appended to the
// school's file and its row to the spreadsheet beside it, running totals and
// the form reset. A block that cannot be written (or whose row cannot) changes
// no file and no total and keeps the form, so the operator can retry. Returns
// the teacher written, if any.
// `uncertain` keeps a block that a failed cut-back may have left in the file.
std::optional<WrittenTeacher> apply_teacher_entry(const TeacherEntry& entry, Form& form,
                                                  const std::filesystem::path& folder, Messenger& messenger,
                                                  Flush flush = Flush::ToDisk,
                                                  std::optional<AppendedBlock>* uncertain = nullptr);

inline std::optional<WrittenTeacher> add_teacher(Form& form, const std::filesystem::path& folder, Messenger& messenger,
                                                 Flush flush = Flush::ToDisk,
                                                 std::optional<AppendedBlock>* uncertain = nullptr) {
    return apply_teacher_entry(compose_teacher_entry(form), form, folder, messenger, flush, uncertain);
}

}  // namespace tariff
