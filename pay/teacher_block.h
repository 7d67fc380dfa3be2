#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "pay/pay_items.h"
#include "pay/running_totals.h"
#include "statement/line_block.h"
#include "teacher/field.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The figures of a teacher block as the pay rules compute them, before the
// number text writes them; the base pay is written by no line.
struct TeacherFigures {
    double working_rate = 0;
    PayItems items;
    double base_pay = 0;
    double total_accrued = 0;
};

// One teacher block composed from the teacher's inputs and the rate scale,
// with every pay item and the running totals once it is written.
struct TeacherBlock {
    LineBlock lines;  // the block, dash line included, and the texts it copies
    TeacherFigures figures;
    TotalTexts totals;
    // An amount or a total that is no longer a finite number: the field that
    // holds the largest number read, to name in the refusal.
    std::optional<Field> out_of_range;
};

// The views in the lines refer to the teacher and the scale, which must
// outlive the block.
TeacherBlock compose_teacher(const TeacherInput& teacher, const RateScale& scale, TotalTexts totals);

// Whether the teacher composes at the scale to exactly these lines (a block's
// as read, without CR LF), every figure finite: each line is compared as it
// is composed and none is kept. The figures and the copied fields are those
// compose_teacher gives; the lines stay empty.
struct ComposedAgain {
    TeacherBlock block;
    bool same = false;
};
// The running totals go on from `totals` (the block's totals), as an add's do.
ComposedAgain compose_teacher_against(const TeacherInput& teacher, const RateScale& scale,
                                      std::span<const std::string_view> lines, TotalTexts totals = zero_totals());

}  // namespace tariff
