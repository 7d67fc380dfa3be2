#pragma once

#include <array>
#include <string>

#include "teacher/duties.h"
#include "teacher/other_posts.h"
#include "teacher/subjects.h"

namespace tariff {

using StageFigures = std::array<std::string, 3>;

// Every amount of a teacher block as written: the text after its label, with
// the number text's leading blank (" 1551", " 155.1", "-5"). An empty text is
// an amount the block does not hold (the list counts it as 0); a written one
// never is empty. The reader gives it, and the list and the spreadsheet of a
// statement are made of it.
struct WrittenFigures {
    std::string category_rate;         // "Ставка без надбавок: "
    std::string senior_supplement;     // "Надбавка за старшого вчителя: "
    std::string methodist_supplement;  // "Надбавка за вчителя-методиста: "
    std::string raise;                 // after "Підвищення посадового окладу на …%: "
    std::string raised_rate;           // "Ставка з надбавками: "
    std::string class_teacher;         // "Оплата кл. кер. "
    std::string post_rate;             // "Ставка: " of a post paid of the working rate
    std::string raised_post_rate;      // "Ставка з підвищенням: " of a post paid of its own rate
    std::string post_salary;           // after "% ="
    // each other post in block order: "Ставка: " and "Оплата: " of its lines
    std::array<std::string, other_post_rows> other_post_rates;
    std::array<std::string, other_post_rows> other_post_pays;
    std::array<StageFigures, subject_count> lessons;
    std::array<StageFigures, checking_subject_count> checking;  // in the order of checking_subjects
    StageFigures other_lessons;
    std::string primary_lessons;
    std::string primary_checking;
    std::string club_rate;                       // "Ставка 8 розряду з підвищенням: "
    std::array<std::string, duty_count> duties;  // in the order of the duties' table
    std::string prestige;
    std::string seniority;  // "Стаж: "
    std::string total_accrued;

    // The rate every share is taken of: the raised rate of a title or of a
    // raise.
    const std::string& working_rate() const { return raised_rate.empty() ? category_rate : raised_rate; }

    bool operator==(const WrittenFigures&) const = default;
};

}  // namespace tariff
