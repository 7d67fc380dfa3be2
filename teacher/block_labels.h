#pragma once

#include <array>
#include <string_view>

namespace tariff::labels {

// The fixed texts of the blocks, quoted exactly as the commands write them.
inline constexpr std::string_view title = "Тарифікація ";
inline constexpr std::string_view dash_line = "-----------";

// The stage labels are 25 characters each, so their colons line up.
inline constexpr std::array<std::string_view, 5> summary{
    "Сума всіх ставок:  ",       "Сума всіх уроків І ст.  :", "Сума всіх уроків ІІ ст. :",
    "Сума всіх уроків ІІІ ст.:", "Сума всіх зарплат: ",
};

inline constexpr std::string_view teacher = "Вчитель: ";
inline constexpr std::string_view service_date = "Стаж роботи на ";
inline constexpr char date_separator = '.';  // between the day, the month and the year
inline constexpr std::string_view service_date_end = ":";
inline constexpr std::string_view years = " років ";
inline constexpr std::string_view months = " місяців ";
inline constexpr std::string_view days = " днів";
inline constexpr std::string_view category = "Категорія: ";
inline constexpr std::string_view category_rate = "Ставка без надбавок: ";
inline constexpr std::string_view senior = "Звання: старший вчитель";
inline constexpr std::string_view senior_supplement = "Надбавка за старшого вчителя: ";
inline constexpr std::string_view methodist = "Звання: вчитель-методист";
inline constexpr std::string_view methodist_supplement = "Надбавка за вчителя-методиста: ";
inline constexpr std::string_view raise = "Підвищення посадового окладу на ";
inline constexpr std::string_view raise_end = "%: ";  // between the percentage as typed and the raise
inline constexpr std::string_view raised_rate = "Ставка з надбавками: ";
inline constexpr std::string_view class_teacher = "Класний керівник";
// after "Класний керівник" where the class's pupils are typed
inline constexpr std::string_view class_pupils = ", учнів у класі: ";
inline constexpr std::string_view class_teacher_pay = "Оплата кл. кер. ";
inline constexpr std::string_view post_rate = "Ставка: ";
inline constexpr std::string_view raised_post_rate = "Ставка з підвищенням: ";
inline constexpr std::string_view post_salary = "Оклад: ";
inline constexpr std::string_view post_salary_equals = "% =";
inline constexpr std::string_view pay = "Оплата: ";
// another post of the person: its title, "Ставка: " and its rate, its load, "Оплата: "
inline constexpr std::string_view other_post = "Інша посада: ";
inline constexpr std::string_view other_post_hours = "Годин на тиждень: ";
inline constexpr std::string_view other_post_norm = " з ";  // between the hours as typed and the norm
inline constexpr std::string_view other_post_share = "Частка ставки: ";
inline constexpr std::string_view other_post_load = "Навантаження: ";  // of a post the table does not hold
inline constexpr std::string_view prestige = "Престиж: ";
inline constexpr std::string_view seniority = "Стаж: ";
inline constexpr std::string_view total_accrued = "Всього нараховано: ";
inline constexpr std::string_view lessons = "Уроки ";

}  // namespace tariff::labels
