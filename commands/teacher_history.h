#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "commands/messages.h"
#include "commands/written_teacher.h"
#include "form/form.h"
#include "statement/file_output.h"

namespace tariff {

// The teachers one window has written, the last one last, and the command
// "Скасувати останнього вчителя" that takes them back one by one.
class TeacherHistory {
public:
    // A take-back mends a slip of the last few teachers, and each one kept
    // holds its block and its inputs: a season's worth would grow the
    // window's memory with every teacher added.
    static constexpr std::size_t kept = 100;

    void add(WrittenTeacher teacher) {
        if (written_.size() == kept) {
            written_.pop_front();
            dropped_ = true;
        }
        written_.push_back(std::move(teacher));
        refilled_.reset();
    }
    std::size_t size() const { return written_.size(); }
    // The name of the last teacher kept, "" when none is.
    std::string last_teacher() const { return written_.empty() ? std::string() : written_.back().teacher; }

    // Cuts the last teacher's block out of the statement and its row out of
    // the spreadsheet, gives the running totals their texts from before it
    // and fills the form with its inputs again. Refuses, changing nothing,
    // when there is none, when either file is no longer as this window left
    // it, or when the form holds inputs that would be lost.
    void take_back(Form& form, Messenger& messenger, Flush flush = Flush::ToDisk);

private:
    std::deque<WrittenTeacher> written_;  // the oldest leaves as the newest comes
    bool taken_back_ = false;
    bool dropped_ = false;                               // teachers before the kept ones can no longer be taken back
    std::optional<std::vector<ControlState>> refilled_;  // the inputs the last take-back put on the form
};

}  // namespace tariff
