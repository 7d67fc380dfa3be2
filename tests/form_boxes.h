#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tariff::testing {

// The boxes of one subject of the lesson grid, in the order of the subject
// table. Plain names, so that a file can use them beside the teacher types.
struct SubjectBoxes {
    std::string_view check;
    std::array<std::string_view, 3> hours;
    std::array<std::string_view, 3> checking;  // empty names: no notebook checking
};

std::vector<SubjectBoxes> subject_boxes();

}  // namespace tariff::testing
