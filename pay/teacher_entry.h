#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "form/form.h"
#include "form/messages.h"
#include "pay/pay_items.h"
#include "tarfile/file_output.h"
#include "tarfile/running_totals.h"

namespace tar {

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

    bool writes_block() const { return !lines.empty(); }
};

TeacherEntry compose_teacher_entry(const Form& form);

// Applies a composed entry: messages, file flag, the block appended to the
// school's file, running totals and the form reset. A block that cannot be
// written changes no total and keeps the form, so the operator can retry.
void apply_teacher_entry(const TeacherEntry& entry, Form& form, const std::filesystem::path& folder,
                         Messenger& messenger, Flush flush = Flush::ToDisk);

inline void add_teacher(Form& form, const std::filesystem::path& folder, Messenger& messenger,
                        Flush flush = Flush::ToDisk) {
    apply_teacher_entry(compose_teacher_entry(form), form, folder, messenger, flush);
}

}  // namespace tar
