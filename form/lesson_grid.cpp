/*
 * Holds the fixed table that ties each plain subject's check box to its place in the grid and to
 * its boxes. The table's order is not the order on the form: Check3 in row 3 comes before Check4
 * in row 2. Box numbers have gaps too: Check10 ends at Text44 and Check11 starts at Text46, as
 * Text45 belongs to OtherSubject. Only the first four subjects name checking boxes. The assertion
 * compares the number of rows with subject_count, so it catches a missing row but not two rows
 * swapped.
 */
#include "form/lesson_grid.h"

namespace tariff {

namespace {

// The boxes of each subject, in the order of the subject table.
// clang-format off
constexpr LessonRow rows[] = {
    {"Check2", GridHalf::Left, 1, {"Text10", "Text12", "Text14"}, {{"Text11", "Text13", "Text15"}}},
    {"Check3", GridHalf::Left, 3, {"Text24", "Text25", "Text26"}, {{"Text51", "Text52", "Text53"}}},
    {"Check4", GridHalf::Left, 2, {"Text20", "Text22", "Text23"}, {{"Text21", "Text49", "Text50"}}},
    {"Check5", GridHalf::Left, 4, {"Text27", "Text28", "Text29"}, {{"Text54", "Text55", "Text56"}}},
    {"Check6", GridHalf::Left, 5, {"Text30", "Text31", "Text32"}, {}},
    {"Check7", GridHalf::Left, 6, {"Text33", "Text34", "Text35"}, {}},
    {"Check8", GridHalf::Left, 7, {"Text36", "Text37", "Text38"}, {}},
    {"Check9", GridHalf::Left, 8, {"Text39", "Text40", "Text41"}, {}},
    {"Check10", GridHalf::Left, 9, {"Text42", "Text43", "Text44"}, {}},
    {"Check11", GridHalf::Left, 10, {"Text46", "Text47", "Text48"}, {}},
    {"Check12", GridHalf::Left, 11, {"Text57", "Text58", "Text59"}, {}},
    {"Check13", GridHalf::Left, 12, {"Text60", "Text61", "Text62"}, {}},
    {"Check14", GridHalf::Left, 13, {"Text63", "Text64", "Text65"}, {}},
    {"Check15", GridHalf::Left, 14, {"Text66", "Text67", "Text68"}, {}},
    {"Check16", GridHalf::Right, 1, {"Text69", "Text70", "Text71"}, {}},
    {"Check17", GridHalf::Right, 2, {"Text72", "Text73", "Text74"}, {}},
    {"Check18", GridHalf::Right, 3, {"Text75", "Text76", "Text77"}, {}},
    {"Check19", GridHalf::Right, 4, {"Text78", "Text79", "Text80"}, {}},
    {"Check21", GridHalf::Right, 5, {"Text81", "Text82", "Text83"}, {}},
    {"Check22", GridHalf::Right, 6, {"Text84", "Text85", "Text86"}, {}},
    {"Check23", GridHalf::Right, 7, {"Text87", "Text88", "Text89"}, {}},
    {"Check24", GridHalf::Right, 8, {"Text90", "Text91", "Text92"}, {}},
    {"Check25", GridHalf::Right, 9, {"Text93", "Text94", "Text95"}, {}},
    {"Check26", GridHalf::Right, 10, {"Text96", "Text97", "Text98"}, {}},
    {"Check27", GridHalf::Right, 11, {"Text99", "Text100", "Text101"}, {}},
};
// clang-format on

static_assert(std::size(rows) == subject_count, "every subject has its row on the form");

}  // namespace

// The span views a constant table that lives as long as the program, so callers may hold it
// without copying.
std::span<const LessonRow> lesson_rows() { return rows; }

}  // namespace tariff
