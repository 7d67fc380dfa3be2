#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "number_text/number_text.h"
#include "statement/teacher_block_reader.h"
#include "statement/teacher_parts.h"
#include "teacher/block_labels.h"
#include "teacher/rate_rules.h"

namespace tariff {

namespace {

using namespace teacher_parts;

// How a part matches: an other subject whose name makes its lines those of a
// subject of the table reads as that subject where it can.
enum class Match : std::uint8_t { No, Yes, LikeTableSubject };

// The readings of the parts from some line on that reach the dash line, each
// count 0, 1 or 2 for more: all of them, and those that read no other subject
// as one of the table.
struct Readings {
    std::uint8_t all = 0;
    std::uint8_t plain = 0;
};

// Matches the sections against the lines: first only to count the readings
// that reach the dash line, then once more along the one taken, to fill the
// block.
class SectionReader {
public:
    SectionReader(BlockLines lines, Expectations& failure)
        : lines_(lines),
          end_(lines.size() - 1),
          failure_(failure),
          known_(part_count * lines.size()),
          opening_(lines.size(), unknown_opening) {}

    Readings readings(std::size_t p, std::size_t at) {
        if (p == part_count) {
            if (at == end_) return {1, 1};
            failure_.expect_line(line_number(lines_, at), labels::dash_line);
            return {};
        }
        // one byte each: 0 for not yet counted, else 1 + all + 3 × plain
        std::uint8_t& known = known_[p * lines_.size() + at];
        if (known != 0) return {static_cast<std::uint8_t>((known - 1) % 3), static_cast<std::uint8_t>((known - 1) / 3)};
        unsigned all = 0, plain = 0;
        // a part that matches ends before the dash line, which matches no label
        const Match m = probe(p, at);
        if (m != Match::No) {
            const Readings after = readings(p + 1, at + parts[p].lines);
            all += after.all;
            plain += m == Match::Yes ? after.plain : 0;
        }
        if (!parts[p].always) {
            const Readings without = readings(p + 1, at);
            all += without.all;
            plain += without.plain;
        }
        const Readings counted{static_cast<std::uint8_t>(std::min(all, 2U)),
                               static_cast<std::uint8_t>(std::min(plain, 2U))};
        known = static_cast<std::uint8_t>(1 + counted.all + 3 * counted.plain);
        return counted;
    }

    // Along a plain reading where there is one.
    void fill(std::size_t at, ReadTeacher& block) {
        const bool plain = readings(0, at).plain > 0;
        for (std::size_t p = 0; p < part_count; ++p) {
            const Match m = probe(p, at);
            if (m == Match::No || (plain && m != Match::Yes)) continue;
            const Readings after = readings(p + 1, at + parts[p].lines);
            if ((plain ? after.plain : after.all) == 0) continue;
            match(parts[p], at, &block);
            at += parts[p].lines;
        }
    }

private:
    static constexpr std::uint8_t unknown_opening = 0xFF;

    std::string_view line(std::size_t at) const { return lines_[at].text; }

    // Only the part whose first label starts the line is matched, and the
    // other subject; the rest are expected there without a look.
    Match probe(std::size_t p, std::size_t at) {
        std::uint8_t& opening = opening_[at];
        if (opening == unknown_opening) opening = static_cast<std::uint8_t>(opening_part(line(at)));
        if (p == other_part || p == opening) return match(parts[p], at, nullptr);
        const FirstLine first = first_line(parts[p]);
        failure_.expect_label(line_number(lines_, at), first.label, first.end);
        return Match::No;
    }

    // The text after a label (and before an end), or none, noted as expected.
    std::optional<std::string_view> text(std::size_t at, std::string_view label, std::string_view end = {}) {
        const auto t = after_label(line(at), label);
        if (t && t->ends_with(end)) return t->substr(0, t->size() - end.size());
        failure_.expect_label(line_number(lines_, at), label, end);
        return std::nullopt;
    }
    std::optional<std::string_view> amount(std::size_t at, std::string_view label) {
        const auto t = after_label(line(at), label);
        if (t && is_written_amount(*t)) return t;
        if (t)
            failure_.expect_amount(line_number(lines_, at), label);
        else
            failure_.expect_label(line_number(lines_, at), label);
        return std::nullopt;
    }
    // A label line and its pay line.
    bool paid(std::size_t at, std::string_view label, std::string_view end, std::string* typed, std::string* figure) {
        const auto t = text(at, label, end);
        if (!t) return false;
        const auto a = amount(at + 1, labels::pay);
        if (!a) return false;
        if (typed) *typed = *t;
        if (figure) *figure = *a;
        return true;
    }

    Match match(const Part& part, std::size_t at, ReadTeacher* block);
    bool match_fixed(const Part& part, std::size_t at, ReadTeacher* block);
    bool subject(std::size_t s, std::size_t at, ReadTeacher* block);
    Match other(std::size_t at, ReadTeacher* block);

    BlockLines lines_;
    std::size_t end_;
    Expectations& failure_;
    std::vector<std::uint8_t> known_;
    std::vector<std::uint8_t> opening_;
};

bool SectionReader::subject(std::size_t s, std::size_t at, ReadTeacher* block) {
    SubjectInput* input = block ? &block->input.subjects[s] : nullptr;
    const std::size_t c = checking_index(s);
    for (std::size_t stage = 0; stage < 3; ++stage)
        if (!paid(at + 2 * stage, subjects[s].stage_labels[stage], {}, input ? &input->hours[stage] : nullptr,
                  block ? &block->figures.lessons[s][stage] : nullptr))
            return false;
    if (subjects[s].checking)
        for (std::size_t stage = 0; stage < 3; ++stage)
            if (!paid(at + 6 + 2 * stage, (*subjects[s].checking)[stage].label, {},
                      input ? &input->checking[stage] : nullptr, block ? &block->figures.checking[c][stage] : nullptr))
                return false;
    if (input) input->ticked = true;
    return true;
}

// "Уроки " + name + stage ending + hours, the same name on all three lines.
// Each place of the stage I ending gives a name to try. The endings differ
// where the first one has its second "І", so one name at most reads.
Match SectionReader::other(std::size_t at, ReadTeacher* block) {
    const auto& endings = OtherSubjectLabels::stage_endings;
    const auto first = after_label(line(at), labels::lessons);
    for (std::size_t e = first ? first->find(endings[0]) : std::string_view::npos; e != std::string_view::npos;
         e = first->find(endings[0], e + 1)) {
        const std::string_view name = first->substr(0, e);
        std::array<std::string_view, 3> hours{};
        bool reads = true;
        for (std::size_t stage = 0; stage < 3 && reads; ++stage) {
            const std::size_t label_at = at + 2 * stage;
            const auto rest = after_label(line(label_at), labels::lessons);
            reads = rest && rest->starts_with(name) && rest->substr(name.size()).starts_with(endings[stage]);
            if (!reads) {
                failure_.expect_owned_words(line_number(lines_, label_at),
                                            "«Уроки " + std::string(name) + std::string(endings[stage]) + "…»");
                break;
            }
            hours[stage] = rest->substr(name.size() + endings[stage].size());
            const auto pay = amount(label_at + 1, labels::pay);
            reads = pay.has_value();
            if (reads && block) block->figures.other_lessons[stage] = *pay;
        }
        if (!reads) continue;
        if (block) {
            OtherSubjectInput& input = block->input.other;
            input.ticked = true;
            input.name = name;
            for (std::size_t stage = 0; stage < 3; ++stage) input.hours[stage] = hours[stage];
        }
        return like_table_subject(*first, e) ? Match::LikeTableSubject : Match::Yes;
    }
    failure_.expect_words(line_number(lines_, at), "«Уроки … в І ст.:   …» з годинами");
    return Match::No;
}

Match SectionReader::match(const Part& part, std::size_t at, ReadTeacher* block) {
    if (part.section == Section::Other) return other(at, block);
    return match_fixed(part, at, block) ? Match::Yes : Match::No;
}

bool SectionReader::match_fixed(const Part& part, std::size_t at, ReadTeacher* block) {
    TeacherInput* input = block ? &block->input : nullptr;
    WrittenFigures* figures = block ? &block->figures : nullptr;
    switch (part.section) {
        case Section::Subject: return subject(part.subject, at, block);
        case Section::Other: return false;
        case Section::Primary: {
            if (!paid(at, PrimaryClassesLabels::lessons, {}, input ? &input->primary_hours : nullptr,
                      figures ? &figures->primary_lessons : nullptr))
                return false;
            const auto checking = amount(at + 2, PrimaryClassesLabels::checking);
            if (!checking) return false;
            if (input) input->primary_classes = true;
            if (figures) figures->primary_checking = *checking;
            return true;
        }
        case Section::ClubRate: {
            const auto a = amount(at, club_rate_label);
            if (a && figures) figures->club_rate = *a;
            return a.has_value();
        }
        case Section::Duty: {
            const std::size_t d = part.subject;
            if (!paid(at, duties[d].label, duties[d].end, input ? &input->duties[d].text : nullptr,
                      figures ? &figures->duties[d] : nullptr))
                return false;
            if (input) input->duties[d].ticked = duties[d].box != DutyBox::Text;
            return true;
        }
        case Section::Prestige: {
            std::string* percent = block ? &block->rates.prestige_percent : nullptr;
            return paid(at, labels::prestige, "%", percent, figures ? &figures->prestige : nullptr);
        }
        case Section::Seniority: {
            const auto a = amount(at, labels::seniority);
            if (a && figures) figures->seniority = *a;
            return a.has_value();
        }
        case Section::Total: {
            const auto a = amount(at, labels::total_accrued);
            if (a && figures) figures->total_accrued = *a;
            return a.has_value();
        }
    }
    return false;
}

// The grade-8 rate club hours were paid at, found from the club's own
// figures: from the raised rate where the block writes one, else from the
// hours and the pay. Rates are typed with few decimals, so the shortest
// decimal that pays the club as written is the one; composing the block
// again proves it.
std::optional<std::string> grade_8_rate(const ReadTeacher& block, double hours) {
    const std::string& raised = block.figures.club_rate;
    const double percent = raised.empty() ? 0 : text_to_num(block.rates.raise_percent);
    const double estimate = raised.empty() ? text_to_num(block.figures.duties[club_duty]) * 18 / hours
                                           : text_to_num(raised) / (1 + percent / 100);
    if (!std::isfinite(estimate)) return std::nullopt;
    for (int decimals = 0; decimals <= 6; ++decimals) {
        std::array<char, 400> digits{};
        const auto [end, failed] =
            std::to_chars(digits.data(), digits.data() + digits.size(), estimate, std::chars_format::fixed, decimals);
        if (failed != std::errc{}) return std::nullopt;
        std::string rate(digits.data(), end);
        if (rate.find('.') != std::string::npos) {
            rate.erase(rate.find_last_not_of('0') + 1);
            if (rate.ends_with('.')) rate.pop_back();
        }
        const double paid_at = raised.empty() ? text_to_num(rate) : raised_rate(percent, text_to_num(rate));
        if ((raised.empty() || num_to_text(paid_at) == raised) &&
            num_to_text(club_pay(hours, paid_at)) == block.figures.duties[club_duty])
            return rate;
    }
    return std::nullopt;
}

// Club hours are paid at the working rate or at grade 8. A pay that is the
// working rate's, with no raised grade-8 rate above it, reads as the first;
// otherwise the grade-8 rate is the category's own where the teacher is of
// grade 8, else the one the club's figures give.
void read_club_rate(ReadTeacher& block) {
    const DutyInput& club = block.input.duties[club_duty];
    if (!club.ticked) return;
    const double hours = text_to_num(club.text);
    // the working rate as the composer computed it, not as its 15 digits write it
    const double raise = block.rates.raise_percent.empty() ? 0 : text_to_num(block.rates.raise_percent);
    const double working = working_rate(text_to_num(block.figures.category_rate),
                                        title_of(block.input.senior, block.input.methodist), raise);
    const double at_working_rate = club_pay(hours, working);
    block.input.club_at_working_rate =
        block.figures.club_rate.empty() && num_to_text(at_working_rate) == block.figures.duties[club_duty];
    // a teacher paid at grade 8 itself, without a title or a raise, is paid the
    // same either way: read as the form's default, grade 8, whose rate the block shows
    const bool at_grade_8 = block.rates.category_grade == 0 && block.figures.raised_rate.empty();
    if (at_grade_8) block.input.club_at_working_rate = false;
    if (block.input.club_at_working_rate || block.rates.category_grade == 0) return;
    if (auto rate = grade_8_rate(block, hours))
        block.rates.club_grade_rate = std::move(*rate);
    else
        block.doubts.push_back(Doubt::ClubRate);
}

}  // namespace

bool read_teacher_sections(BlockLines lines, std::size_t from, ReadTeacher& block, Expectations& failure) {
    SectionReader reader(lines, failure);
    const Readings readings = reader.readings(0, from);
    if (readings.all == 0) return false;
    reader.fill(from, block);
    // a table subject taken for an other subject of its name is no doubt
    if (readings.plain > 1 || (readings.plain == 0 && readings.all > 1)) block.doubts.push_back(Doubt::LessonRows);
    read_club_rate(block);
    return true;
}

}  // namespace tariff
