#include "form/form_commands.h"

#include "commands/create_command.h"
#include "commands/summary_command.h"
#include "pay/teacher_entry.h"

namespace tariff {

AfterCommand Commands::click(std::string_view button) {
    if (button == "Command1") {
        if (auto copy = create_new_tariffication(form_, folder_, messenger_, flush_)) kept_copy_ = std::move(copy);
    } else if (button == "Command2") {
        if (auto written = add_teacher(form_, folder_, messenger_, flush_, &uncertain_))
            history_.add(std::move(*written));
    } else if (button == "Command3") {
        write_summary(form_, folder_, messenger_);
        return AfterCommand::EndProgram;
    }
    return AfterCommand::Continue;
}

}  // namespace tariff
