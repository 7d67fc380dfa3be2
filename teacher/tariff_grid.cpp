#include "teacher/tariff_grid.h"

#include <charconv>

namespace tariff {

namespace {

bool digits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Hryvnias and at most two digits of kopecks, "3470" or "3470.5", as kopecks.
std::optional<long long> kopecks_of(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view part = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!digits(whole) || whole.size() > 9 ||
        (point != std::string_view::npos && (part.empty() || part.size() > 2 || !digits(part))))
        return std::nullopt;
    long long hryvnias = 0, cents = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), hryvnias);
    if (!part.empty()) std::from_chars(part.data(), part.data() + part.size(), cents);
    if (part.size() == 1) cents *= 10;
    return hryvnias * 100 + cents;
}

int days_in(int year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

std::optional<int> number(std::string_view text, std::size_t size) {
    if (text.size() != size || !digits(text)) return std::nullopt;
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

}  // namespace

std::optional<long long> grid_salary(std::string_view first_rank, int grade) {
    if (grade < first_grade || grade > last_grade) return std::nullopt;
    const auto kopecks = kopecks_of(first_rank);
    if (!kopecks || *kopecks <= 0) return std::nullopt;
    // kopecks × hundredths: ten-thousandths of a hryvnia, rounded half up
    const long long exact = *kopecks * grid_coefficients[static_cast<std::size_t>(grade - 1)];
    return (exact + 5000) / 10000;
}

const DirectorGrades& director_grades_for(long long pupils) {
    for (const DirectorGrades& g : director_grades)
        if (g.most_pupils == 0 || pupils <= g.most_pupils) return g;
    return director_grades.back();
}

long long deputies_salary(long long director) {
    // hryvnias × percents: hundredths of a hryvnia, rounded half up
    const long long exact = director * (100 - deputies_below);
    return (exact + 50) / 100;
}

std::optional<long long> pupils_of(std::string_view text) {
    if (!digits(text) || text.size() > 9) return std::nullopt;
    long long n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    if (n < 1) return std::nullopt;
    return n;
}

std::optional<std::string> first_rank_on(std::string_view date, std::span<const FirstRankFrom> table) {
    const FirstRankFrom* in_force = nullptr;
    for (const FirstRankFrom& entry : table)
        if (entry.date <= date && (!in_force || entry.date >= in_force->date)) in_force = &entry;
    if (!in_force) return std::nullopt;
    return in_force->amount;
}

std::optional<std::string> iso_date(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > days_in(year, month))
        return std::nullopt;
    char text[11];
    const auto put = [&](char* at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
    };
    put(text, year, 4);
    text[4] = '-';
    put(text + 5, month, 2);
    text[7] = '-';
    put(text + 8, day, 2);
    return std::string(text, 10);
}

std::optional<std::string> iso_of_form_date(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    const auto day = number(text.substr(0, 2), 2), month = number(text.substr(3, 2), 2),
               year = number(text.substr(6), 4);
    if (!day || !month || !year) return std::nullopt;
    return iso_date(*year, *month, *day);
}

}  // namespace tariff
