#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "statement/written_figures.h"
#include "teacher/teacher_input.h"

namespace tariff {

// Where a block stands in the file: its bytes, CR LF of its last line
// included, and the number of its first line (from 1).
struct BlockPlace {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::size_t first_line = 0;

    bool operator==(const BlockPlace&) const = default;
};

// "Тарифікація " + school, then the dash line.
struct TitleBlock {
    std::string school;
    BlockPlace place;
};

// The five "Сума всіх …" lines: the texts of the running totals as written,
// "0" for a total that no teacher changed, else as the number text writes it.
struct SummaryBlock {
    std::array<std::string, 5> totals;  // rates, lessons of stages I, II, III, salaries
    BlockPlace place;
};

// The texts of the rate scale that a block shows.
struct ShownRates {
    std::optional<std::size_t> category_grade;  // the grade the category names; none for an unknown text
    // "Ставка: " as typed, for a post of the grade-15 rate: a deputy's is the
    // deputies' own rate, or the director's where the scale had none
    std::optional<std::string> post_rate;
    std::string prestige_percent;  // as typed, before its "%"
    std::string raise_percent;     // as typed, before its "%: "; empty for a block without a raise
    // the grade-8 rate of club hours paid at grade 8 by a teacher of another
    // grade: no line shows it, so it is found from the club's own figures
    std::optional<std::string> club_grade_rate;
    // the first box of the strip, as "Ставка: " of a post paid at it shows it
    std::optional<std::string> first_box_rate;

    bool operator==(const ShownRates&) const = default;
};

// What a block cannot give back exactly. A block never shows the other
// subject's checking boxes, the boxes of what is not ticked, nor the box that
// shows the posts: a written post reads as chosen with that box ticked.
enum class Doubt : std::uint8_t {
    ServiceDate,  // day, month and year hold more than the two "." between them
    Service,      // " років " or " місяців " stand inside the years, months or days
    ClubRate,     // the club pay is neither the working rate's nor that of any grade-8 rate its figures give
    LessonRows,   // the lesson lines can be read as more than one set of subjects
};

struct ReadTeacher {
    TeacherInput input;  // as far as the block shows it; the rest as the reset leaves it
    ShownRates rates;
    WrittenFigures figures;
    std::vector<Doubt> doubts;  // in the order above, each once
    BlockPlace place;

    bool doubts_about(Doubt d) const;
    // The rate scale the block was composed with, as far as it shows it; the
    // rest taken from the one given (the form's own).
    RateScale rate_scale_over(RateScale scale) const;
};

using StatementBlock = std::variant<TitleBlock, ReadTeacher, SummaryBlock>;

// Something this program could not have written: the line (from 1) and what
// was expected there, for the operator.
struct StatementError {
    std::size_t line = 0;
    std::string expected;            // "очікувано «Оплата: …»"
    bool torn = false;               // the file ends inside a line or a block, as a cut-off write leaves it
    std::string teacher;             // the teacher of the block the line belongs to; empty outside one
    std::uint64_t block_offset = 0;  // where that block (or the unreadable line) starts

    // "рядок 12: очікувано «Оплата: …»"
    std::string message() const;
};

class LineSource;
struct StatementLine;

// Reads a statement block by block, keeping no more than one block.
class StatementReader {
public:
    // The bytes must outlive the reader.
    explicit StatementReader(std::string_view bytes);
    // A stream opened in binary mode, so that CR LF reaches the reader. Told
    // to, it keeps a copy of the bytes of the block it is reading, no more.
    explicit StatementReader(std::istream& in, bool keep_block_bytes = false);
    ~StatementReader();
    StatementReader(StatementReader&&) noexcept;
    StatementReader& operator=(StatementReader&&) noexcept;

    // The next block, or none at the end of the file or at an error, which
    // ends the reading.
    std::optional<StatementBlock> next();
    const std::optional<StatementError>& error() const { return error_; }
    // The bytes of the block last returned, CR LF of its last line included:
    // a view into the bytes read, or into the copy a stream's reader keeps
    // (empty without one). Valid until the next block is read.
    std::string_view block_bytes() const;
    // The lines of the teacher block last returned, each as its bytes decode
    // without their CR LF; none after any other block. Valid until the next
    // block is read. Lines without CR or LF of their own are these exactly
    // when they encode as the block's bytes, as the code page and its
    // decoding map each other one to one.
    std::vector<std::string_view> teacher_lines() const;

private:
    std::unique_ptr<LineSource> lines_;
    std::vector<StatementLine> block_;  // the lines of the block being read, their texts reused
    std::size_t teacher_lines_ = 0;     // of the teacher block last returned; 0 after any other
    std::optional<StatementError> error_;
};

// A whole statement: its blocks in file order up to the first error.
struct Statement {
    std::vector<StatementBlock> blocks;
    std::optional<StatementError> error;
};

Statement read_statement(std::string_view bytes);

}  // namespace tariff
