/*
 * Sends a clicked button to its command: a teacher that was added goes into history_, Command3
 * ends the program once write_summary returns, and a name not listed changes nothing.
 */
#include "form/commands.h"

#include "pay/teacher_entry.h"
#include "tarfile/create_command.h"
#include "tarfile/summary_command.h"

namespace tar {

AfterCommand Commands::click(std::string_view button) {
    if (button == "Command1") {
        create_new_tariffication(form_, folder_, messenger_, flush_);
    } else if (button == "Command2") {
        if (auto written = add_teacher(form_, folder_, messenger_, flush_)) history_.add(std::move(*written));
    } else if (button == "Command3") {
        write_summary(form_, folder_, messenger_);
        return AfterCommand::EndProgram;
    }
    return AfterCommand::Continue;
}

}  // namespace tar
