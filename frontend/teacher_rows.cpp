#include "frontend/teacher_rows.h"

#include "commands/list_teachers.h"
#include "official_list/kopecks.h"
#include "official_list/list_table.h"
#include "official_list/read_list.h"

namespace tariff {

std::string shown_sum(std::string_view figure) {
    if (const std::optional<Hundredths> kopecks = hundredths_of(figure)) return money_text(*kopecks, {});
    while (figure.starts_with(' ')) figure.remove_prefix(1);
    while (figure.ends_with(' ')) figure.remove_suffix(1);
    return std::string(figure);
}

TeacherRows teacher_rows(const ListedStatement& listed) {
    TeacherRows rows;
    for (std::size_t r = 0; r < listed.teachers.size(); ++r) {
        const ReadTeacher& t = listed.teachers[r];
        // the total her row of the printed list shows, its items rounded one by one
        const std::optional<Hundredths> total = monthly_total(list_teacher(t));
        rows.rows.push_back({std::to_string(r + 1), t.input.name, t.input.category,
                             total ? money_text(*total, {}) : shown_sum(t.figures.total_accrued)});
    }
    return rows;
}

}  // namespace tariff
