#pragma once

#include <cstddef>
#include <optional>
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
    // the teachers of the school's file as the line under the form last counted them, so that the
    // title and that line tell one number; none before a command counted the file
    std::optional<std::size_t> file_teachers = {};
};

// "Тарифікація", and after it what the facts hold, e.g. "Тарифікація — файл
// «Тарифікація ЗОШ № 5.txt» — у файлі вчителів: 2, останній доданий: Іваненко
// І. І. — підсумок ще не записано"; "додано вчителів: 2" where the file was not counted.
std::string window_title(const TitleFacts& facts);

// Asked before a person closes a window that added teachers after the last summary.
std::string close_question(const TitleFacts& facts);

}  // namespace tariff
