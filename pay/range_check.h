#pragma once

#include <optional>

#include "pay/teacher_block.h"

namespace tariff {

// A teacher whose amounts or running totals are no longer finite numbers is
// refused, naming the field that holds the largest number read; none when
// every figure is finite.
std::optional<Field> out_of_range_field(const TeacherInput& teacher, const RateScale& scale, const TeacherBlock& block);

}  // namespace tariff
