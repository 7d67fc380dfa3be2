#include "frontend/teacher_rows.h"

#include "commands/list_teachers.h"

namespace tariff {

TeacherRows teacher_rows(const ListedStatement& listed) {
    TeacherRows rows;
    for (std::size_t r = 0; r < listed.teachers.size(); ++r) {
        const ReadTeacher& t = listed.teachers[r];
        std::string total = t.figures.total_accrued;
        while (total.starts_with(' ')) total.erase(0, 1);
        rows.rows.push_back({std::to_string(r + 1), t.input.name, t.input.category, total});
    }
    return rows;
}

}  // namespace tariff
