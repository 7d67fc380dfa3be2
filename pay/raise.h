#pragma once

#include "number_text/number_text.h"
#include "teacher/rate_rules.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The raise of the base salaries from the rate strip, as a percentage; an
// empty box, 0 or less is no raise at all, and the blocks stay as without it.
inline double raise_percent(const RateScale& scale) {
    const double percent = text_to_num(scale.raise_percent);
    return percent > 0 ? percent : 0;
}

}  // namespace tariff
