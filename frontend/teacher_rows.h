#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form/mnemonics.h"

namespace tariff {

struct ListedStatement;

// "Вчителі списку…" as a window lists them: one row a teacher, the first current.
struct TeacherRows {
    static constexpr std::string_view title = "Вчителі списку";
    static constexpr std::string_view prompt = "Виберіть вчителя, якого треба виправити, і натисніть Enter.";
    static constexpr std::array<std::string_view, 4> headings{"№", "ПІП вчителя", "Категорія", "Всього нараховано"};
    // the column whose cells stand to the right, as sums do
    static constexpr std::size_t sum_column = 3;
    // Enter and Escape as buttons; the list takes no letters, so only the two differ
    static constexpr Mnemonic pick{"Вибрати", "В"};
    static constexpr Mnemonic close{"Закрити", "З"};
    std::vector<std::array<std::string, 4>> rows;
};

// A total as the row shows it where the list cannot make her row: kopecks
// with a decimal comma ("2497,61"), rounded half up from the figure's text;
// the figure as written, trimmed, when it is no number. A row the list can
// make shows her total a month as the printed list does.
std::string shown_sum(std::string_view figure);

TeacherRows teacher_rows(const ListedStatement& listed);

}  // namespace tariff
