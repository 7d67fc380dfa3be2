#pragma once

#include "pay/pay_items.h"
#include "pay/running_totals.h"
#include "statement/line_block.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The sections of a teacher block, in the order their lines stand. Each reads
// the teacher's inputs and the rate scale, writes its own lines and returns
// its own pay items.

// Header, category rate and senior-teacher lines; returns the working rate.
double rate_section(const TeacherInput& teacher, const RateScale& scale, LineBlock& block);

// Class-teacher lines; returns the class-teacher pay.
double class_teacher_section(const TeacherInput& teacher, double working_rate, LineBlock& block);

// Administrative post; returns the post salary.
double post_section(const TeacherInput& teacher, const RateScale& scale, double working_rate, LineBlock& block);

struct OtherPostPays {
    std::array<double, other_post_rows> pays{};
    std::array<bool, other_post_rows> held{};
};

// The other posts of the person, each filled row; written after the post.
OtherPostPays other_posts_section(const TeacherInput& teacher, const RateScale& scale, LineBlock& block);

struct LessonsAndChecking {
    LessonPays lessons;
    CheckingPays checking;
};

// Lessons of every ticked subject with their notebook checking; the lesson
// totals gain the hours.
LessonsAndChecking lessons_section(const TeacherInput& teacher, double working_rate, LineBlock& block,
                                   TotalTexts& totals);

// Club, sports, cabinet and additional work.
DutyPays duties_section(const TeacherInput& teacher, const RateScale& scale, double working_rate, LineBlock& block);

// Prestige and seniority supplements on the base pay.
Supplements supplements_section(const TeacherInput& teacher, const RateScale& scale, double base_pay, LineBlock& block);

}  // namespace tariff
