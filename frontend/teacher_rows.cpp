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
        const ListedTeacher& t = listed.teachers[r];
        // the total her row of the printed list shows, its items rounded one by one
        rows.rows.push_back({std::to_string(r + 1), t.name, t.category,
                             t.month_total ? money_text(*t.month_total, {}) : shown_sum(t.total_accrued)});
    }
    return rows;
}

}  // namespace tariff
