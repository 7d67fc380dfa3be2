#include "form/form_commands.h"

#include "commands/create_command.h"
#include "commands/summary_command.h"
#include "pay/teacher_entry.h"
#include "statement/data_folder.h"

namespace tariff {

namespace {

// The school's file as the title names it, once a command wrote to it.
std::string written_file(const std::filesystem::path& folder, const std::string& school) {
    const std::filesystem::path file = tariffication_path(folder, school);
    std::error_code ec;
    return std::filesystem::exists(file, ec) ? path_to_utf8(file.filename()) : std::string();
}

}  // namespace

AfterCommand Commands::click(std::string_view button) {
    if (button == "Command1") {
        create_new_tariffication(form_, folder_, messenger_, flush_);
        if (auto file = written_file(folder_, form_.text("Text1")); !file.empty()) {
            facts_.school_file = std::move(file);
            facts_.summary_pending = true;
        }
    } else if (button == "Command2") {
        if (auto written = add_teacher(form_, folder_, messenger_, flush_)) {
            facts_.school_file = written_file(folder_, form_.text("Text1"));
            facts_.last_teacher = written->teacher;
            ++facts_.teachers_added;
            facts_.summary_pending = true;
            history_.add(std::move(*written));
        }
    } else if (button == "Command3") {
        write_summary(form_, folder_, messenger_);
        return AfterCommand::EndProgram;
    }
    return AfterCommand::Continue;
}

void Commands::take_back() {
    const std::size_t before = history_.size();
    history_.take_back(form_, messenger_, flush_);
    if (history_.size() == before) return;
    --facts_.teachers_added;
    facts_.last_teacher = history_.last_teacher();
}

}  // namespace tariff
