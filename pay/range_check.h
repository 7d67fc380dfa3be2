#pragma once

#include <optional>

#include "form/form.h"
#include "form/messages.h"
#include "pay/teacher_entry.h"
#include "tarfile/line_block.h"

namespace tar {

// A teacher whose amounts or running totals are no longer finite numbers is
// refused: the message names the box that holds the largest number read.
std::optional<Message> out_of_range_message(const Form& form, const LineBlock& block, const TeacherEntry& entry);

}  // namespace tar
