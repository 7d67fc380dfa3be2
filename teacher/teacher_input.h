#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "teacher/categories.h"
#include "teacher/duties.h"
#include "teacher/field.h"
#include "teacher/other_posts.h"
#include "teacher/posts.h"
#include "teacher/subjects.h"

namespace tariff {

static_assert(subject_count <= field_index_limit && duty_count <= field_index_limit,
              "a field names its subject or duty in a table of this size");

// Texts stay as typed: a block copies them character for character, and the
// pay rules read the numbers in them where they need one.
using StageTexts = std::array<std::string, 3>;  // stages I, II, III

struct SubjectInput {
    bool ticked = false;
    StageTexts hours;
    StageTexts checking;  // only for a subject with notebook checking

    bool operator==(const SubjectInput&) const = default;
};

// The subject whose name the operator types in.
struct OtherSubjectInput {
    bool ticked = false;
    std::string name;
    StageTexts hours;
    StageTexts checking;  // shown on the form; nothing is paid for them

    bool operator==(const OtherSubjectInput&) const = default;
};

// A duty ticked on or off, with its hours or percentage.
struct DutyInput {
    bool ticked = false;
    std::string text;

    bool operator==(const DutyInput&) const = default;
};

// Another post of the person: its words as typed and its load, the hours a
// week or the share of a rate as typed. A row with both empty is not held.
struct OtherPostInput {
    std::string post;
    std::string load;

    bool filled() const { return !post.empty() || !load.empty(); }
    bool operator==(const OtherPostInput&) const = default;
};

// The captions of two ticks, which the spreadsheet names its columns by.
inline constexpr std::string_view senior_caption = "Старший вчитель";
inline constexpr std::string_view class_teacher_caption = "Класний керівник";
inline constexpr std::string_view methodist_caption = "Вчитель-методист";

// Everything the form holds of one teacher: what its reset clears.
struct TeacherInput {
    std::string name;
    std::array<std::string, 3> service_date;  // day, month, year as typed
    std::array<std::string, 3> service;       // years, months, days as typed
    std::string category = std::string(categories[0].text);
    bool senior = false;
    bool methodist = false;  // the title in the senior one's place: never both
    bool class_teacher = false;
    std::string class_pupils;  // the class's pupils as typed; empty for a class not counted
    bool primary_classes = false;
    std::string primary_hours;
    bool administration = false;
    std::optional<std::size_t> post;  // index into posts; paid whether or not administration is ticked
    std::string post_percent;
    std::array<SubjectInput, subject_count> subjects;
    OtherSubjectInput other;
    std::array<DutyInput, duty_count> duties;  // in the order of the duties' table
    bool club_at_working_rate = false;
    std::array<OtherPostInput, other_post_rows> other_posts;

    bool operator==(const TeacherInput&) const = default;
};

inline bool duty_paid(std::size_t d, const DutyInput& input) {
    return duty_paid(duties[d], input.ticked, !input.text.empty());
}

// The rate scale at the top of the form: read afresh by every command, never
// cleared by the reset.
struct RateScale {
    std::array<std::string, 5> category_rates{"1397", "1474", "1551", "1678", "1806"};  // grades 8 to 12
    std::string post_rate = "2062";                                                     // grade 15
    std::string deputies_rate;  // the deputy heads' own; empty: they are paid at the director's post_rate
    std::string prestige_percent = "20";
    std::string raise_percent;  // of the base salary; empty, 0 or less: no raise

    bool operator==(const RateScale&) const = default;
};

// The rate a post of the grade-15 rate is paid at, as typed: the deputies'
// own rate where the scale has one, else the director's.
inline const std::string& deputies_rate_in_force(const RateScale& scale) {
    return scale.deputies_rate.empty() ? scale.post_rate : scale.deputies_rate;
}
inline const std::string& grade15_rate_of(const RateScale& scale, const Post& post) {
    return post.deputy ? deputies_rate_in_force(scale) : scale.post_rate;
}

}  // namespace tariff
