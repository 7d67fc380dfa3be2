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
// The answer's keys: "date" (dd.mm.yyyy), "first_rank", "grades" (six
// whole numbers) and "pupils": given, the posts' grade is the director's by
// the number of pupils and Text123 the deputies' rate below it; empty or
// missing, the boxes are filled from the grades alone.

inline constexpr const char* rates_command = "mnuRates";

// The dialog as it opens: the date given, its first grade's salary from the
// table (empty before the table's first date) and the grades.
DialogAnswer rates_shown(const std::string& form_date, std::span<const FirstRankFrom> table, const RateGrades& grades,
                         const std::string& pupils = {});

// The first grade's salary the dialog shows for a date typed: the table's,
// or empty when the date is none or before the table's first date.
std::string first_rank_shown(const std::string& form_date, std::span<const FirstRankFrom> table);

// What OK puts on the form.
struct RatesChosen {
    std::string date;        // as the answer gives it
    std::string first_rank;  // as typed
    RateGrades grades;
    std::array<std::string, 6> rates;  // the texts of Text110 to Text115
    std::string pupils;                // as typed; empty: the grades alone
    std::string deputies_rate;         // Text123, filled only with the pupils
};

// The answer read and checked; a message says what is wrong.
std::variant<RatesChosen, Message> rates_chosen(const DialogAnswer& answer);

// The salaries a first grade's salary gives the grades, as the dialog shows
// them beside the grades: "—" where the amount or a grade does not give one.
std::array<std::string, 6> rates_of(const std::string& first_rank, const RateGrades& grades);

// The posts' grade the dialog shows for the pupils typed: the director's by
// their number, or none when none is typed or it is no number of pupils.
std::optional<int> director_grade_shown(const std::string& pupils);
// The deputies' rate the dialog shows beside Text123: "— (без кількості учнів)"
// until the pupils are typed, "—" where the amount gives none.
std::string deputies_rate_shown(const std::string& first_rank, const std::string& pupils);

// A date as the form writes dates, dd.mm.yyyy: a front end passes today's so.
std::string form_date(int year, int month, int day);

// "Тарифікаційні розряди: 8 … 15 Доплата: … %", the rate strip's caption with these grades.
std::string rate_strip_caption(const RateGrades& grades);

}  // namespace tariff
