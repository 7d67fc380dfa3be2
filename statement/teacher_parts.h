#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "teacher/block_labels.h"
#include "teacher/duties.h"
#include "teacher/subjects.h"

// The parts of a teacher block after its post, as the reader matches them.
namespace tariff::teacher_parts {

// The sections after the post, in block order. Each writes a fixed number of
// lines or none; the last three are always written.
enum class Section : std::uint8_t {
    Subject,
    Other,
    Primary,
    ClubRate,  // the raised grade-8 rate of club pay, written before the club's lines
    Duty,      // index: the duty
    Prestige,
    Seniority,
    Total
};

struct Part {
    Section section;
    std::size_t subject = 0;  // the subject or the duty
    std::size_t lines = 0;
    bool always = false;
};

inline constexpr std::size_t part_count = [] {
    std::size_t n = subject_count + 2 + duty_count + 3;  // other, primary, the duties, three supplements and total
    for (const tariff::Duty& d : duties) n += d.rule == DutyRule::ClubHours;  // the club's raised rate
    return n;
}();

inline constexpr std::array<Part, part_count> parts = [] {
    std::array<Part, part_count> p{};
    for (std::size_t i = 0; i < subject_count; ++i)
        p[i] = {Section::Subject, i, subjects[i].checking ? std::size_t{12} : std::size_t{6}};
    std::size_t at = subject_count;
    p[at++] = {Section::Other, 0, 6};
    p[at++] = {Section::Primary, 0, 3};
    for (std::size_t d = 0; d < duty_count; ++d) {
        if (duties[d].rule == DutyRule::ClubHours) p[at++] = {Section::ClubRate, d, 1};
        p[at++] = {Section::Duty, d, 2};
    }
    p[at++] = {Section::Prestige, 0, 2, true};
    p[at++] = {Section::Seniority, 0, 1, true};
    p[at++] = {Section::Total, 0, 1, true};
    return p;
}();

inline constexpr std::size_t other_part = subject_count;

// The label a part's first line starts with, and what ends that line. The
// other subject's lines start with the subject's name instead.
struct FirstLine {
    std::string_view label;
    std::string_view end;
};

constexpr FirstLine first_line(const Part& part) {
    switch (part.section) {
        case Section::Subject: return {subjects[part.subject].stage_labels[0], {}};
        case Section::Other: return {labels::lessons, {}};
        case Section::Primary: return {PrimaryClassesLabels::lessons, {}};
        case Section::ClubRate: return {club_rate_label, {}};
        case Section::Duty: return {duties[part.subject].label, duties[part.subject].end};
        case Section::Prestige: return {labels::prestige, "%"};
        case Section::Seniority: return {labels::seniority, {}};
        case Section::Total: return {labels::total_accrued, {}};
    }
    return {};
}

// The part other than the other subject whose first line this can be, or
// part_count for none.
std::size_t opening_part(std::string_view line);

// Whether "Уроки " + the name (the start of the text after "Уроки ") makes
// the three lesson labels of a subject of the table.
bool like_table_subject(std::string_view after_lessons, std::size_t name_size);

}  // namespace tariff::teacher_parts
