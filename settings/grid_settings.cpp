#include "settings/grid_settings.h"

#include <charconv>
#include <string_view>

namespace tariff {

namespace {

bool is_amount(std::string_view text) { return grid_salary(text, first_grade).has_value(); }

std::optional<std::string> iso_key_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::string_view pieces[3] = {text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)};
    for (int i = 0; i < 3; ++i) {
        const auto [end, ec] = std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), parts[i]);
        if (ec != std::errc() || end != pieces[i].data() + pieces[i].size()) return std::nullopt;
    }
    const auto date = iso_date(parts[0], parts[1], parts[2]);
    return date && *date == text ? date : std::nullopt;
}

std::optional<RateGrades> grades_of(std::string_view text) {
    RateGrades grades{};
    std::size_t n = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        int grade = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), grade);
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || grade < first_grade ||
            grade > last_grade || n == grades.size())
            return std::nullopt;
        grades[n++] = grade;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (n != grades.size()) return std::nullopt;
    return grades;
}

}  // namespace

std::vector<FirstRankFrom> first_rank_lines(const Settings& settings, const std::string& file_name,
                                            SettingsProblems& problems) {
    std::vector<FirstRankFrom> lines;
    for (const Settings::Numbered& s : settings.starting_with(first_rank_prefix)) {
        const auto date = iso_key_date(std::string_view(s.key).substr(std::string_view(first_rank_prefix).size()));
        if (!date || !is_amount(s.value)) {
            problems.add(line_problem(file_name, s.line,
                                      "«" + s.key + "=" + s.value +
                                          "» не дає окладу першого розряду: після «first_rank.» має стояти "
                                          "дата РРРР-ММ-ДД, після «=» — сума в гривнях (наприклад, "
                                          "first_rank.2027-01-01=3744)"));
            continue;
        }
        lines.push_back({*date, s.value});
    }
    return lines;
}

std::vector<FirstRankFrom> first_rank_table(const std::vector<const Settings*>& files) {
    std::vector<FirstRankFrom> table(built_in_first_ranks().begin(), built_in_first_ranks().end());
    SettingsProblems told_at_start;
    for (const Settings* file : files)
        for (const FirstRankFrom& line : first_rank_lines(*file, {}, told_at_start)) {
            std::erase_if(table, [&](const FirstRankFrom& e) { return e.date == line.date; });
            table.push_back(line);
        }
    return table;
}

std::optional<RateGrades> kept_grades(const Settings& settings, const std::string& file_name,
                                      SettingsProblems& problems) {
    std::optional<RateGrades> kept;
    for (const Settings::Numbered& line : settings.starting_with(grades_key)) {
        if (line.key != grades_key) continue;
        if (const auto grades = grades_of(line.value)) {
            kept = grades;
            continue;
        }
        problems.add(line_problem(file_name, line.line,
                                  "«grades=" + line.value +
                                      "» — це не шість розрядів сітки від 1 до 25 через кому (наприклад, "
                                      "grades=10,11,12,13,14,15)"));
    }
    return kept;
}

bool grid_line_taken(std::string_view key, std::string_view value) {
    if (key == grades_key) return grades_of(value).has_value();
    if (!key.starts_with(first_rank_prefix)) return true;
    return iso_key_date(key.substr(std::string_view(first_rank_prefix).size())) && is_amount(value);
}

std::string grades_text(const RateGrades& grades) {
    std::string text;
    for (const int g : grades) text += (text.empty() ? "" : ",") + std::to_string(g);
    return text;
}

void grid_problems(const Settings& settings, const std::string& file_name, SettingsProblems& problems) {
    first_rank_lines(settings, file_name, problems);
    kept_grades(settings, file_name, problems);
}

}  // namespace tariff
