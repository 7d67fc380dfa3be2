#include "pay/teacher_block.h"

#include "number_text/number_text.h"
#include "pay/range_check.h"
#include "pay/sections.h"
#include "teacher/block_labels.h"

namespace tariff {

namespace {

void compose_into(TeacherBlock& b, const TeacherInput& teacher, const RateScale& scale) {
    TeacherFigures& f = b.figures;
    PayItems& items = f.items;
    f.working_rate = rate_section(teacher, scale, b.lines);
    add_to_total(b.totals[rates_total], f.working_rate);
    items.class_teacher = class_teacher_section(teacher, f.working_rate, b.lines);
    items.post_salary = post_section(teacher, scale, f.working_rate, b.lines);
    const OtherPostPays other = other_posts_section(teacher, scale, b.lines);
    items.other_posts = other.pays;
    items.other_posts_held = other.held;
    auto [lessons, checking] = lessons_section(teacher, f.working_rate, b.lines, b.totals);
    items.lessons = lessons;
    items.checking = checking;
    items.duties = duties_section(teacher, scale, f.working_rate, b.lines);
    f.base_pay = base_pay(items);
    items.supplements = supplements_section(teacher, scale, f.base_pay, b.lines);
    f.total_accrued = total_accrued(items, f.base_pay);
    b.lines.line(labels::total_accrued, num_to_text(f.total_accrued));
    add_to_total(b.totals[salaries_total], f.total_accrued);
    b.lines.line(std::string(labels::dash_line));
    b.out_of_range = out_of_range_field(teacher, scale, b);
}

}  // namespace

TeacherBlock compose_teacher(const TeacherInput& teacher, const RateScale& scale, TotalTexts totals) {
    TeacherBlock b;
    b.totals = std::move(totals);
    compose_into(b, teacher, scale);
    return b;
}

ComposedAgain compose_teacher_against(const TeacherInput& teacher, const RateScale& scale,
                                      std::span<const std::string_view> lines, TotalTexts totals) {
    ComposedAgain again;
    again.block.lines = LineBlock(lines);
    again.block.totals = std::move(totals);
    compose_into(again.block, teacher, scale);
    again.same = !again.block.out_of_range && again.block.lines.same_as_compared();
    return again;
}

}  // namespace tariff
