#pragma once

#include "pay/running_totals.h"

namespace tariff {

// What a window has gathered since it opened: the running totals and whether
// a file has been named in this run, which the summary needs.
struct RunState {
    TotalTexts totals = zero_totals();
    bool file_named = false;

    bool operator==(const RunState&) const = default;
};

}  // namespace tariff
