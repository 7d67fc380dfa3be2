#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "pay/teacher_block.h"
#include "teacher/field.h"
#include "teacher/teacher_input.h"

namespace tariff {

// A field whose text the block copies, with that text.
struct ShownText {
    Field field;
    std::string text;

    bool operator==(const ShownText&) const = default;
};

// A teacher's figures and the texts its block copies: what its row is made of.
struct RowFigures : TeacherFigures {
    std::vector<ShownText> shown;  // in the order the block copies them
};

// Items few teachers have stand in columns of their own only in a spreadsheet
// with a row that shows them, so that one without them keeps its columns: the
// methodist's title, the class's pupils, a person's other posts (after all
// the others) and each duty whose row says so.
inline constexpr std::size_t sheet_methodist_extra = 0;
inline constexpr std::size_t sheet_pupils_extra = 1;
inline constexpr std::size_t sheet_other_posts_extra = 2;
inline constexpr std::size_t sheet_duty_extras_from = 3;
inline constexpr std::size_t sheet_extra_count = [] {
    std::size_t n = sheet_duty_extras_from;
    for (const Duty& d : duties) n += d.column_when_paid;
    return n;
}();
using SheetExtras = std::bitset<sheet_extra_count>;
inline const SheetExtras every_sheet_extra = SheetExtras().set();

// A duty's extra, or -1 for a duty every spreadsheet has a column of.
constexpr int sheet_duty_extra(std::size_t duty) {
    if (!duties[duty].column_when_paid) return -1;
    int n = static_cast<int>(sheet_duty_extras_from);
    for (std::size_t d = 0; d < duty; ++d) n += duties[d].column_when_paid;
    return n;
}

// The extras a teacher's row shows.
SheetExtras sheet_extras_of(const TeacherInput& teacher);

// The spreadsheet beside the statement: one row per teacher block, one column
// per input the block shows and per pay item, in the order of the block's
// lines, and those of the extras shown.
std::vector<std::string> sheet_header(SheetExtras shown = {});

// The fields of one teacher's row. A box the block does not show is left
// empty; every amount is written, 0 where the item is not paid, with a
// decimal comma, as is every typed number; a typed text that is not wholly a
// number stays a text.
std::vector<std::string> sheet_fields(const RowFigures& figures, const TeacherInput& teacher, SheetExtras shown = {});

// Whether each column of a spreadsheet without extras, in order, holds a pay
// item rather than a text.
std::vector<bool> sheet_amount_columns();

// Whether each column, in order, holds a number: a pay item, or a typed
// number as the pay rules read it. Every number has a decimal comma.
std::vector<bool> sheet_number_columns();

// What a new spreadsheet file opens with: the byte-order mark and the header row.
std::string sheet_opening(SheetExtras shown = {});

// The row of a teacher whose block is written; given a set, the extras the
// row shows (by a text or an amount other than 0) are added to it.
std::string sheet_row(const RowFigures& figures, const TeacherInput& teacher, SheetExtras shown = {},
                      SheetExtras* shows = nullptr);

// A spreadsheet made with every extra's columns, without those of the extras
// no row of it shows (a row shows one by a text or an amount other than 0).
std::string finished_sheet(std::string full);
// The same for rows that told, as they were made, the extras they show:
// those their rows show, nothing read back from the rows.
std::string finished_sheet(std::string full, SheetExtras shown);

// An amount as the block writes it, without the blank that stands for the sign.
std::string amount_text(double amount);

}  // namespace tariff
