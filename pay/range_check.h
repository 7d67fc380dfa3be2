#pragma once

#include <optional>

#include "commands/messages.h"
#include "form/form.h"
#include "pay/teacher_entry.h"
#include "statement/line_block.h"

namespace tariff {

// A teacher whose amounts or running totals are no longer finite numbers is
// refused: the message names the box that holds the largest number read.
std::optional<Message> out_of_range_message(const Form& form, const LineBlock& block, const TeacherEntry& entry);

}  // namespace tariff
