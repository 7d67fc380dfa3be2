/*
 * Copies the lesson grid's rows into plain structs of box names, keeping their order and each
 * row's three checking boxes.
 */
#include "tests/form_boxes.h"

#include "form/lesson_grid.h"

namespace tariff::testing {

std::vector<SubjectBoxes> subject_boxes() {
    std::vector<SubjectBoxes> boxes;
    for (const LessonRow& row : lesson_rows())
        boxes.push_back({row.check, row.stage_boxes, {row.checking[0].box, row.checking[1].box, row.checking[2].box}});
    return boxes;
}

}  // namespace tariff::testing
