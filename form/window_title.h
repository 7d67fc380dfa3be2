#pragma once

#include <cstddef>
#include <string>

namespace tariff {

// What the window's title tells the operator of this window's run, so that
// a command leaves a trace without a line of its own below the form.
struct TitleFacts {
    std::string school_file;         // the file the last command wrote to, "" before any did
    std::size_t teachers_added = 0;  // added by this window and not taken back
    std::string last_teacher;        // Text2 of the last of them
    bool summary_pending = false;    // a list is under way and its summary not yet written
    std::string backup_file;         // a copy of the file made before it was written, "" for none
};

// "Тарифікація", and after it what the facts hold, e.g. "Тарифікація — файл
// «Тарифікація ЗОШ № 5.txt» — додано вчителів: 2, останній: Іваненко І. І. —
// підсумок ще не записано".
std::string window_title(const TitleFacts& facts);

// Asked before a person closes a window that added teachers after the last summary.
std::string close_question(const TitleFacts& facts);

}  // namespace tariff
