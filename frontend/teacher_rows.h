#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tariff {

struct ListedStatement;

// "Вчителі списку…" as a window lists them: one row a teacher, the first current.
struct TeacherRows {
    static constexpr std::string_view title = "Вчителі списку";
    static constexpr std::string_view prompt = "Виберіть вчителя, якого треба виправити, і натисніть Enter.";
    static constexpr std::array<std::string_view, 4> headings{"№", "ПІП вчителя", "Категорія", "Всього нараховано"};
    std::vector<std::array<std::string, 4>> rows;
};

TeacherRows teacher_rows(const ListedStatement& listed);

}  // namespace tariff
