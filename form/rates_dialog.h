#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "commands/dialog_answer.h"
#include "commands/messages.h"
#include "teacher/tariff_grid.h"

namespace tariff {

// "Файл → Розряди за тарифною сіткою…" without a toolkit: the date, the first
// grade's salary in force on it (the operator may type another), the grade of
// each rate box Text110 to Text115, the salaries they give; OK fills the boxes.
// The answer's keys: "date" (dd.mm.yyyy), "first_rank" and "grades" (six
// whole numbers).

inline constexpr const char* rates_command = "mnuRates";

// The dialog as it opens: the date given, its first grade's salary from the
// table (empty before the table's first date) and the grades.
DialogAnswer rates_shown(const std::string& form_date, std::span<const FirstRankFrom> table, const RateGrades& grades);

// The first grade's salary the dialog shows for a date typed: the table's,
// or empty when the date is none or before the table's first date.
std::string first_rank_shown(const std::string& form_date, std::span<const FirstRankFrom> table);

// What OK puts on the form.
struct RatesChosen {
    std::string date;        // as the answer gives it
    std::string first_rank;  // as typed
    RateGrades grades;
    std::array<std::string, 6> rates;  // the texts of Text110 to Text115
};

// The answer read and checked; a message says what is wrong.
std::variant<RatesChosen, Message> rates_chosen(const DialogAnswer& answer);

// The salaries a first grade's salary gives the grades, as the dialog shows
// them beside the grades: "—" where the amount or a grade does not give one.
std::array<std::string, 6> rates_of(const std::string& first_rank, const RateGrades& grades);

// A date as the form writes dates, dd.mm.yyyy: a front end passes today's so.
std::string form_date(int year, int month, int day);

// "Тарифікаційні розряди: 8 … 15 Доплата: … %", the rate strip's caption with these grades.
std::string rate_strip_caption(const RateGrades& grades);

}  // namespace tariff
