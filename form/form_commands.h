#pragma once

#include <filesystem>
#include <string_view>

#include "commands/messages.h"
#include "commands/teacher_history.h"
#include "form/form.h"
#include "form/window_title.h"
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
    void take_back();

    const std::filesystem::path& folder() const { return folder_; }
    // Where the next command writes: "Файл → Папка даних…" chooses it anew.
    void set_folder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // What the commands so far did, for the window's title.
    const TitleFacts& title_facts() const { return facts_; }

private:
    Form& form_;
    std::filesystem::path folder_;
    Messenger& messenger_;
    Flush flush_;
    TeacherHistory history_;
    TitleFacts facts_;
};

}  // namespace tariff
