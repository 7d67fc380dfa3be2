#include "pay/pay_items.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace tariff {

namespace {

constexpr std::size_t subject_at(std::string_view caption) {
    for (std::size_t i = 0; i < subject_count; ++i)
        if (subjects[i].caption == caption) return i;
    return subject_count;
}

// The block's order with English and world literature swapped.
constexpr std::array<std::size_t, subject_count> lesson_sum_order() {
    std::array<std::size_t, subject_count> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::swap(order[subject_at(world_literature)], order[subject_at(english)]);
    return order;
}

constexpr std::array<std::size_t, checking_subject_count> checking_sum_order() {
    std::array<std::size_t, checking_subject_count> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::swap(order[checking_index(subject_at(world_literature))], order[checking_index(subject_at(english))]);
    return order;
}

static_assert(subject_at(world_literature) < subject_count && subject_at(english) < subject_count);

}  // namespace

bool all_finite(const PayItems& items) {
    bool finite = true;
    auto check = [&](double amount) { finite = finite && std::isfinite(amount); };
    auto check_stages = [&](const std::array<double, 3>& stages) {
        for (const double amount : stages) check(amount);
    };
    check(items.class_teacher);
    check(items.post_salary);
    for (const auto& subject : items.lessons.subjects) check_stages(subject);
    check_stages(items.lessons.other);
    check(items.lessons.primary);
    for (const auto& subject : items.checking.subjects) check_stages(subject);
    check(items.checking.primary);
    for (const double amount : items.duties) check(amount);
    for (const double amount : items.other_posts) check(amount);
    check(items.supplements.prestige);
    check(items.supplements.seniority);
    return finite;
}

double base_pay(const PayItems& items) {
    double sum = items.post_salary;
    for (const std::size_t row : lesson_sum_order())
        for (const double pay : items.lessons.subjects[row]) sum += pay;
    for (const double pay : items.lessons.other) sum += pay;
    sum += items.lessons.primary;
    for (std::size_t d = 0; d < duty_count; ++d)
        if (duties[d].sum == Sum::Base) sum += items.duties[d];
    return sum;
}

double total_accrued(const PayItems& items, double base_pay) {
    double sum = base_pay;
    sum += items.class_teacher;
    for (const std::size_t subject : checking_sum_order())
        for (const double pay : items.checking.subjects[subject]) sum += pay;
    sum += items.checking.primary;
    for (std::size_t d = 0; d < duty_count; ++d)
        if (duties[d].sum == Sum::Total) sum += items.duties[d];
    for (std::size_t r = 0; r < other_post_rows; ++r)
        if (items.other_posts_held[r]) sum += items.other_posts[r];
    sum += items.supplements.prestige;
    sum += items.supplements.seniority;
    return sum;
}

}  // namespace tariff
