#pragma once

#include <array>

#include "teacher/duties.h"
#include "teacher/other_posts.h"
#include "teacher/subjects.h"

namespace tariff {

using StagePays = std::array<double, 3>;  // stages I, II, III

// Lesson pay by subject (block order) and stage.
struct LessonPays {
    std::array<StagePays, subject_count> subjects{};
    StagePays other{};
    double primary = 0;
};

// Notebook-checking pay of the subjects that have it (block order) by stage.
struct CheckingPays {
    std::array<StagePays, checking_subject_count> subjects{};
    double primary = 0;
};

// By duty, in the order of the duties' table.
using DutyPays = std::array<double, duty_count>;

struct Supplements {
    double prestige = 0;
    double seniority = 0;
};

// Every amount of one teacher block; an item whose condition is not met stays 0.
struct PayItems {
    double class_teacher = 0;
    double post_salary = 0;
    LessonPays lessons;
    CheckingPays checking;
    DutyPays duties{};
    // each other post the person holds, in the form's rows; a row not held adds nothing
    std::array<double, other_post_rows> other_posts{};
    std::array<bool, other_post_rows> other_posts_held{};
    Supplements supplements;
};

bool all_finite(const PayItems& items);

// Both sums are chains of double additions in a fixed order, which decides
// the last digits written.
double base_pay(const PayItems& items);
double total_accrued(const PayItems& items, double base_pay);

}  // namespace tariff
