#include "statement/statement_reader.h"

#include <algorithm>

#include "statement/statement_lines.h"
#include "statement/teacher_block_reader.h"
#include "teacher/block_labels.h"

namespace tariff {

namespace {

// The most lines a teacher block can have: every section written.
constexpr std::size_t most_teacher_lines = [] {
    std::size_t n = 5 + 4 + 2 + 4 + 6 + 3 + 9 + 4 + 1;  // all but the subjects
    for (const Subject& s : subjects) n += s.checking ? 12 : 6;
    return n;
}();

// A line that opens a block; the teacher block's third line, which starts
// with the typed years, is the one place inside a block where one may stand.
bool opens_block(std::string_view line) {
    return line.starts_with(labels::teacher) || line.starts_with(labels::title) || line.starts_with(labels::summary[0]);
}

StatementError error_at(std::size_t line, std::string expected, std::uint64_t offset, bool torn = false) {
    return {line, std::move(expected), torn, {}, offset};
}

// Reads one block after its first line.
class BlockReader {
public:
    BlockReader(LineSource& source, std::vector<StatementLine>& lines, std::optional<StatementError>& error,
                std::size_t& teacher_lines)
        : source_(source), lines_(lines), error_(error), teacher_lines_(teacher_lines) {}

    // The block whose first line is lines[0].
    std::optional<StatementBlock> block() {
        const StatementLine& first = lines_[0];
        if (first.text.starts_with(labels::teacher)) return teacher();
        if (first.text.starts_with(labels::title)) return title(first);
        if (first.text.starts_with(labels::summary[0])) return summary(first);
        error_ = error_at(first.number,
                          "очікувано «" + std::string(labels::teacher) + "…», «" + std::string(labels::title) +
                              "…» або «" + std::string(labels::summary[0]) + "…»",
                          first.offset);
        return std::nullopt;
    }

private:
    // The next line of a block that started at `first`; none at an error.
    bool line(StatementLine& line, const StatementLine& first, std::string_view expected) {
        LineFault fault;
        switch (source_.next(line, fault)) {
            case LineRead::Line: return true;
            case LineRead::Bad: error_ = error_at(line.number, fault.expected, first.offset, fault.torn); return false;
            case LineRead::End: break;
        }
        error_ = error_at(source_.lines_read() + 1, "очікувано " + std::string(expected) + ": файл обривається",
                          first.offset, true);
        return false;
    }

    static BlockPlace place(const StatementLine& first, const StatementLine& last) {
        return {first.offset, last.end - first.offset, first.number};
    }

    std::optional<StatementBlock> title(const StatementLine& first) {
        const std::string school = first.text.substr(labels::title.size());
        if (school.empty()) {
            error_ = error_at(first.number, "очікувано назву школи після «" + std::string(labels::title) + "»",
                              first.offset);
            return std::nullopt;
        }
        StatementLine dash;
        const std::string expected = "«" + std::string(labels::dash_line) + "»";
        if (!line(dash, first, expected)) return std::nullopt;
        if (dash.text != labels::dash_line) {
            error_ = error_at(dash.number, "очікувано " + expected, first.offset);
            return std::nullopt;
        }
        return TitleBlock{school, place(first, dash)};
    }

    std::optional<StatementBlock> summary(const StatementLine& first);
    std::optional<StatementBlock> teacher();

    LineSource& source_;
    std::vector<StatementLine>& lines_;
    std::optional<StatementError>& error_;
    std::size_t& teacher_lines_;
};

// A total that no teacher changed keeps its first text "0".
bool is_total(std::string_view text) { return text == "0" || is_written_amount(text); }

std::optional<StatementBlock> BlockReader::summary(const StatementLine& first) {
    SummaryBlock block;
    StatementLine current = first;
    for (std::size_t i = 0; i < labels::summary.size(); ++i) {
        const std::string expected = "«" + std::string(labels::summary[i]) + "…»";
        if (i > 0 && !line(current, first, expected)) return std::nullopt;
        const auto total = after_label(current.text, labels::summary[i]);
        if (!total || !is_total(*total)) {
            error_ =
                error_at(current.number,
                         total ? "очікувано суму після «" + std::string(labels::summary[i]) + "», як її пише програма"
                               : "очікувано " + expected,
                         first.offset);
            return std::nullopt;
        }
        block.totals[i] = *total;
    }
    block.place = place(first, current);
    return block;
}

// Lines up to the dash line, then read as a whole.
std::optional<StatementBlock> BlockReader::teacher() {
    // room for the longest block, so that `first` stays where it is
    lines_.reserve(most_teacher_lines + 1);
    const StatementLine& first = lines_[0];
    const std::string name = first.text.substr(labels::teacher.size());
    auto failed = [&] {
        error_->teacher = name;
        return std::nullopt;
    };
    const std::string dash = "«" + std::string(labels::dash_line) + "»";
    std::size_t n = 1;
    for (; lines_[n - 1].text != labels::dash_line; ++n) {
        if (n > most_teacher_lines) {
            error_ = error_at(lines_[n - 1].number, "очікувано " + dash + ": блок вчителя задовгий", first.offset);
            return failed();
        }
        if (lines_.size() == n) lines_.emplace_back();
        StatementLine& next = lines_[n];
        if (!line(next, first, dash)) return failed();
        // a block cut off, and another one written after it
        if (n != 2 && opens_block(next.text)) {
            error_ = error_at(next.number,
                              "очікувано " + dash + " в кінці блоку вчителя з рядка " + std::to_string(first.number) +
                                  " перед новим блоком",
                              first.offset);
            return failed();
        }
    }
    const BlockLines block_lines(lines_.data(), n);
    ReadTeacher block;
    Expectations failure;
    if (!read_teacher_block(block_lines, block, failure)) {
        error_ = error_at(failure.line(), failure.text(), first.offset);
        return failed();
    }
    block.place = place(first, block_lines.back());
    teacher_lines_ = n;
    return block;
}

}  // namespace

std::string StatementError::message() const { return "рядок " + std::to_string(line) + ": " + expected; }

bool ReadTeacher::doubts_about(Doubt d) const { return std::ranges::find(doubts, d) != doubts.end(); }

RateScale ReadTeacher::rate_scale_over(RateScale scale) const {
    // the category's own rate, shown on its line, stands over the first box a post shows
    if (rates.first_box_rate) scale.category_rates[0] = *rates.first_box_rate;
    // the amount without its leading blank reads as the same number
    if (rates.category_grade) {
        const std::string& rate = figures.category_rate;
        scale.category_rates[*rates.category_grade] = rate.starts_with(' ') ? rate.substr(1) : rate;
    }
    if (rates.club_grade_rate) scale.category_rates[0] = *rates.club_grade_rate;
    if (rates.post_rate) {
        const std::string& shown = *rates.post_rate;
        if (!input.post || !posts[*input.post].deputy)
            scale.post_rate = shown;
        else if (grade15_rate_of(scale, posts[*input.post]) != shown) {
            // a deputy's rate is the deputies' own, unless neither rate was typed
            scale.deputies_rate = shown;
            if (shown.empty()) scale.post_rate = shown;
        }
    }
    scale.prestige_percent = rates.prestige_percent;
    // a block without its line was composed without a raise
    scale.raise_percent = rates.raise_percent;
    return scale;
}

StatementReader::StatementReader(std::string_view bytes) : lines_(std::make_unique<ByteLines>(bytes)) {}
StatementReader::StatementReader(std::istream& in, bool keep_block_bytes)
    : lines_(std::make_unique<StreamLines>(in, keep_block_bytes)) {}
StatementReader::~StatementReader() = default;
StatementReader::StatementReader(StatementReader&&) noexcept = default;
StatementReader& StatementReader::operator=(StatementReader&&) noexcept = default;

std::optional<StatementBlock> StatementReader::next() {
    teacher_lines_ = 0;
    if (error_) return std::nullopt;
    if (block_.empty()) block_.emplace_back();
    StatementLine& first = block_[0];
    LineFault fault;
    lines_->start_block();
    switch (lines_->next(first, fault)) {
        case LineRead::End: return std::nullopt;
        case LineRead::Bad:
            error_ = error_at(first.number, fault.expected, first.offset, fault.torn);
            return std::nullopt;
        case LineRead::Line: break;
    }
    return BlockReader(*lines_, block_, error_, teacher_lines_).block();
}

std::string_view StatementReader::block_bytes() const { return lines_->block_bytes(); }

std::vector<std::string_view> StatementReader::teacher_lines() const {
    std::vector<std::string_view> lines;
    lines.reserve(teacher_lines_);
    for (std::size_t i = 0; i < teacher_lines_; ++i) lines.emplace_back(block_[i].text);
    return lines;
}

Statement read_statement(std::string_view bytes) {
    Statement statement;
    StatementReader reader(bytes);
    while (auto block = reader.next()) statement.blocks.push_back(std::move(*block));
    statement.error = reader.error();
    return statement;
}

}  // namespace tariff
