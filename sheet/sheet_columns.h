#pragma once

#include <cstddef>
#include <string>
#include <utility>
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

// The spreadsheet beside the statement: one row per teacher block, one column
// per input the block shows and per pay item, in the order of the block's lines.

std::vector<std::string> sheet_header();

// The fields of one teacher's row. A box the block does not show is left
// empty; every amount is written, 0 where the item is not paid, with a
// decimal comma, as is every typed number; a typed text that is not wholly a
// number stays a text.
std::vector<std::string> sheet_fields(const RowFigures& figures, const TeacherInput& teacher);

// Whether each column, in order, holds a pay item rather than a text.
std::vector<bool> sheet_amount_columns();

// Whether each column, in order, holds a number: a pay item, or a typed
// number as the pay rules read it. Every number has a decimal comma.
std::vector<bool> sheet_number_columns();

// What a new spreadsheet file opens with: the byte-order mark and the header row.
std::string sheet_opening();

// The row of a teacher whose block is written.
std::string sheet_row(const RowFigures& figures, const TeacherInput& teacher);

// The columns of a person's other posts, after the others: only a sheet in
// which someone holds one has them, so that a sheet of none stays as it was.
std::vector<std::string> sheet_other_posts_header();
// A row's fields in those columns: each row's post, load and pay; none when
// the teacher holds no other post.
std::vector<std::string> sheet_other_posts_fields(const RowFigures& figures, const TeacherInput& teacher);

// A whole spreadsheet made row by row: the rows as sheet_row writes them, and
// the other posts' columns after them where someone holds one.
class SheetText {
public:
    void add(const RowFigures& figures, const TeacherInput& teacher);
    void clear() { *this = SheetText(); }
    // the opening and the rows
    std::string text() const;

private:
    std::string rows_;
    std::vector<std::size_t> ends_;                                              // where each row ends, CR LF included
    std::vector<std::pair<std::size_t, std::vector<std::string>>> other_posts_;  // by row
};

// An amount as the block writes it, without the blank that stands for the sign.
std::string amount_text(double amount);

}  // namespace tariff
