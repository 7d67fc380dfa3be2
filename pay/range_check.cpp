#include "pay/range_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "number_text/number_text.h"
#include "teacher/categories.h"

namespace tariff {

namespace {

// Texts a block repeats but never reads as numbers.
bool words_only(Field f) {
    switch (f.kind) {
        case FieldKind::Name:
        case FieldKind::ServiceDate:
        case FieldKind::Category:
        case FieldKind::OtherName:
        case FieldKind::OtherPost: return true;
        case FieldKind::Service: return f.index != 0;  // the years are read for the seniority supplement
        default: return false;
    }
}

bool finite(const TeacherBlock& b) {
    const TeacherFigures& f = b.figures;
    return std::isfinite(f.working_rate) && std::isfinite(f.base_pay) && std::isfinite(f.total_accrued) &&
           all_finite(f.items) && std::ranges::all_of(b.totals, [](const std::string& t) { return is_finite_text(t); });
}

struct ReadText {
    Field field;
    std::string_view text;
};

Field largest_number_field(const TeacherInput& teacher, const RateScale& scale, const LineBlock& lines) {
    std::vector<ReadText> read;
    for (const LineBlock::Copied& c : lines.copied_fields())
        if (!words_only(c.field)) read.push_back({c.field, c.text});
    if (const Category* category = category_of(teacher.category))
        read.push_back({field(FieldKind::CategoryRate, category->grade), scale.category_rates[category->grade]});
    if (teacher.duties[club_duty].ticked && !teacher.club_at_working_rate)
        read.push_back({field(FieldKind::CategoryRate, 0), scale.category_rates[0]});
    for (const OtherPostInput& row : teacher.other_posts)
        if (const auto p = other_post_of(row.post); p && other_posts[*p].rate == OtherPostRate::FirstBox)
            read.push_back({field(FieldKind::CategoryRate, 0), scale.category_rates[0]});

    Field largest = field(FieldKind::CategoryRate, 0);
    double magnitude = -1;
    for (const ReadText& r : read) {
        const double m = std::fabs(text_to_num(r.text));
        if (m > magnitude || std::isnan(m)) {
            largest = r.field;
            magnitude = m;
        }
    }
    return largest;
}

}  // namespace

std::optional<Field> out_of_range_field(const TeacherInput& teacher, const RateScale& scale,
                                        const TeacherBlock& block) {
    if (finite(block)) return std::nullopt;
    return largest_number_field(teacher, scale, block.lines);
}

}  // namespace tariff
