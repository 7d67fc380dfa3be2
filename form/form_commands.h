#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "commands/messages.h"
#include "commands/teacher_history.h"
#include "form/form.h"
#include "statement/file_output.h"

namespace tariff {

enum class AfterCommand { Continue, EndProgram };

// The three buttons of the form and the commands they run, and the taking
// back of the teachers they added.
class Commands {
public:
    Commands(Form& form, std::filesystem::path folder, Messenger& messenger, Flush flush = Flush::ToDisk)
        : form_(form), folder_(std::move(folder)), messenger_(messenger), flush_(flush) {}

    // A click on Command1, Command2 or Command3.
    AfterCommand click(std::string_view button);
    // "Скасувати останнього вчителя"
    void take_back() { history_.take_back(form_, messenger_, flush_); }

    const std::filesystem::path& folder() const { return folder_; }
    // Where the last create-new kept the list it started anew, to show in the window.
    const std::optional<std::filesystem::path>& kept_copy() const { return kept_copy_; }

private:
    Form& form_;
    std::filesystem::path folder_;
    Messenger& messenger_;
    Flush flush_;
    TeacherHistory history_;
    std::optional<AppendedBlock> uncertain_;  // a block a failed cut-back may have left in its file
    std::optional<std::filesystem::path> kept_copy_;
};

}  // namespace tariff
