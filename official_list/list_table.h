#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "official_list/kopecks.h"
#include "official_list/list_cells.h"
#include "official_list/list_teacher.h"

namespace tariff {

// Money in kopecks, hours in hundredths, rates in hundredths of a rate.
enum class CellKind { Text, Money, Hours, Rates };

// A column of the official form. On the page, neighbours with the same band
// stand under one heading over theirs, and a column without a band has its
// heading over both rows. The spreadsheet names a column by its group and its
// sheet heading ("Оплата за місяць, грн: 1–4 кл."), the page's heading when it
// has none, so that a summing sheet finds it by its group. An accrued column
// is a pay item of the month: a row's total is the sum of its accrued cells.
struct ListColumn {
    std::string_view band{};
    std::string_view heading{};  // may hold soft hyphens (U+00AD) where a narrow column may break a word
    std::string_view group{};
    std::string_view sheet_heading{};
    CellKind kind = CellKind::Text;
    bool accrued = false;
    int width = 34;  // its share of the printed table's width
    // shown only in a list with a row that writes it, so that a list without
    // it keeps its columns
    bool when_paid = false;
};

// The columns before the duties' and after them; each duty has one of its own.
inline constexpr std::size_t list_columns_before_duties = 23;
inline constexpr std::size_t list_columns_after_duties = 5;
inline constexpr std::size_t list_column_count = list_columns_before_duties + duty_count + list_columns_after_duties;

std::span<const ListColumn> list_columns();

// The spreadsheet's header of a column, without soft hyphens.
std::string sheet_header(const ListColumn& column);

// A typed text, or an amount in kopecks (hours and rates in hundredths).
struct ListCell {
    std::string text;
    Hundredths value = 0;
};

// A row of the list: one block's cells, and where it stands among the rows
// of its person. A person listed in several blocks has a row a block under
// her number and name, which stand once over all of them, as does her total
// a month (on her first row, the sum of her rows' accrued cells), and a note
// under them.
struct ListRowCells : std::vector<ListCell> {
    using std::vector<ListCell>::vector;
    std::size_t person_rows = 1;  // on her first row, her rows; 0 on the rows after it
    std::string note;             // on the last of several rows, what is printed under them
};

// The rows of a list made again one at a time, in order, each given to `take`.
using ListRow = std::function<void(const ListRowCells& row)>;
using EachListRow = std::function<void(const ListRow& take)>;

// The columns other tables take by their items, so that each is named by
// what it holds rather than by its heading: the raise, the lesson pay of the
// three stages, the post's salary, a row's number of rates, the notebook
// checking, the class teacher, each duty, the prestige, the seniority and a
// row's total a month, the last.
inline constexpr std::size_t list_raise_column = 8;
inline constexpr std::array<std::size_t, 3> list_stage_pay_columns{13, 15, 17};
inline constexpr std::size_t list_post_salary_column = 18;
inline constexpr std::size_t list_rates_column = 19;
inline constexpr std::size_t list_checking_column = 21;
inline constexpr std::size_t list_class_teacher_column = 22;
inline constexpr std::size_t list_prestige_column = list_columns_before_duties + duty_count;
inline constexpr std::size_t list_seniority_column = list_prestige_column + 1;
inline constexpr std::array<std::size_t, 2> list_other_post_columns{list_seniority_column + 1,
                                                                    list_seniority_column + 2};  // posts, pay
inline constexpr std::size_t list_total_column = list_column_count - 1;

// A duty's column: the duties stand in the order of their list ranks.
constexpr std::size_t list_duty_column(std::size_t duty) {
    std::size_t before = 0;
    for (const Duty& d : duties) before += d.list_rank < duties[duty].list_rank;
    return list_columns_before_duties + before;
}

// The rows of the list in the statement's order, one cell per column, a
// person's rows together at her first block, and the totals of the printed
// figures.
struct ListTable {
    std::vector<ListRowCells> rows;
    std::vector<Hundredths> totals;   // 0 under a text column
    std::vector<bool> written;        // of each column: whether a row writes a figure in it
    std::string statement_total;      // the sum of the totals accrued as the summary writes it (" 511247.29")
    std::size_t rounded_figures = 0;  // the figures rounded to kopecks into the accrued cells
    std::vector<std::string> edited;  // teachers whose blocks do not compose again, in list order
    // the raises of the posts paid of their own rates (post_raise), which no
    // column of the list shows and the district's raise of the rates counts
    Hundredths post_raises = 0;
    // the salaries of a summary after the last teacher, where they differ in
    // kopecks from the list's teachers' own
    std::optional<std::string> other_summary;
    std::optional<std::string> problem;  // why no list can be made, for the operator
};

// The one rounding rule of the list, the figures a school's list and any
// consolidation of lists share to the kopeck: every pay item is rounded half
// up to kopecks from its figure's text, and a cell that gathers several
// items (all lesson pay of a stage, say) is the sum of them rounded; a row's
// total a month is the sum of its printed accrued cells; every total of
// "Разом", the grand total included, is the sum of the printed cells above it.
// A row's number of rates is its printed hours ÷ 18 and its post's
// percentage ÷ 100, each to two decimals. The rows are numbered by persons
// (person_name): a person in several blocks is one number.
ListTable list_in_kopecks(const std::vector<ListTeacher>& teachers, const RateGrades& grades = default_rate_grades);

// The statement's sum of the totals accrued beside the list's grand total
// when the two differ in kopecks, for a line under the table; none when they
// agree.
struct TotalsDifference {
    std::string statement;  // the statement's exact figure with a decimal comma ("511247,290896534")
    Hundredths list = 0;
    // whether rounding each printed figure to the kopeck can make it: at most
    // half a kopeck a figure
    bool by_rounding = true;
};
std::optional<TotalsDifference> totals_difference(const ListTable& table);

// The same rule a row at a time, for a reader that holds one teacher: the
// row of the teacher numbered `number` (from 1) added to `table`, its cells
// to the totals; false, with the problem set, when the row cannot be made.
bool add_list_row(ListTable& table, const ListTeacher& teacher, std::size_t number,
                  const RateGrades& grades = default_rate_grades);
// The last `blocks` rows of the table, one person's, made one: her number and
// name on the first row alone, her total a month there as the sum of theirs,
// the note on the last. One row stays as it is.
void join_person_rows(ListTable& table, std::size_t blocks);
// The same, for a reader that needs the totals alone: the cells' values are
// added as add_list_row adds them, with the same refusals, but no row is kept
// and no cell's text is made.
bool add_list_totals(ListTable& table, const ListTeacher& teacher, const RateGrades& grades = default_rate_grades);

// A teacher's total a month as the list prints it in her row: the sum of her
// accrued cells, each rounded as above; none when her row cannot be made.
std::optional<Hundredths> monthly_total(const ListTeacher& teacher);

// The table of no teacher, its totals zeros, to add rows to.
ListTable empty_list_table();

// The columns a table's files show, in order: all but those shown only when
// paid that no row of it writes.
std::vector<std::size_t> shown_list_columns(const ListTable& table);

}  // namespace tariff
