#pragma once

#include <deque>
#include <optional>

#include "commands/command_output.h"
#include "commands/run_state.h"
#include "commands/written_teacher.h"
#include "teacher/teacher_input.h"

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
    }
    std::size_t size() const { return written_.size(); }
    // A list continued from its file: the teachers added before no longer
    // match the run, so none of them can be taken back.
    void forget() {
        written_.clear();
        continued_ = true;
    }
    // The name of the last teacher kept, "" when none is.
    std::string last_teacher() const { return written_.empty() ? std::string() : written_.back().teacher; }

    // The statement the last teacher kept was written to; empty when none is.
    std::filesystem::path last_file() const {
        return written_.empty() ? std::filesystem::path() : written_.back().statement.file;
    }

    // Cuts the last teacher's block out of the statement and its row out of
    // the spreadsheet, gives the run its state from before it and returns the
    // teacher's inputs for the form. Refuses, changing nothing, when there is
    // none or when either file is no longer as this window left it.
    std::optional<TeacherInput> take_back(RunState& run, const CommandOutput& out);

private:
    std::deque<WrittenTeacher> written_;  // the oldest leaves as the newest comes
    bool taken_back_ = false;
    bool dropped_ = false;    // teachers before the kept ones can no longer be taken back
    bool continued_ = false;  // the run was read from the file
};

}  // namespace tariff
