#pragma once

#include <string>
#include <vector>

#include "teacher/field.h"
#include "teacher/teacher_input.h"

namespace tariff {

// What is wrong with a filled row of other posts before it is written: the
// box to mark and the words for the operator's question. Each row gives one
// finding at most, the first of: a post the table does not hold, a share
// over one rate, more than 40 hours a week, an empty box of the rate it is
// paid at.
struct OtherPostFinding {
    Field box;
    std::string words;

    bool operator==(const OtherPostFinding&) const = default;
};

// The most hours a week the load box of a post paid by hours may hold.
inline constexpr double other_post_most_hours = 40;

std::vector<OtherPostFinding> other_post_findings(const TeacherInput& teacher, const RateScale& scale);

}  // namespace tariff
