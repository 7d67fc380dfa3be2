#include "commands/create_command.h"

#include "commands/command_messages.h"
#include "commands/file_messages.h"
#include "statement/control_characters.h"
#include "statement/data_folder.h"
#include "statement/restart.h"
#include "statement/running_totals.h"

namespace tariff {

inline constexpr const char* dash_line = "-----------";

std::optional<std::filesystem::path> create_new_tariffication(Form& form, const std::filesystem::path& folder,
                                                              Messenger& messenger, Flush flush) {
    const std::string& school = form.text("Text1");
    if (school.empty()) {
        messenger.show({error_title, no_school_text});
        return std::nullopt;
    }
    if (const auto refusal = school_name_message(school)) {
        messenger.show(*refusal);
        return std::nullopt;
    }
    LineBlock block;
    block.line("Тарифікація " + block.copied("Text1", school));
    block.line(dash_line);
    const EncodedLines encoded = encode_lines(block);
    if (encoded.unencodable) {
        messenger.show(unencodable_message(*encoded.unencodable));
        return std::nullopt;
    }
    if (const auto found = control_character(block)) {
        messenger.show(control_character_message(*found));
        return std::nullopt;
    }
    form.set_text(file_flag, std::string(file_flag_set));
    const std::filesystem::path file = tariffication_path(folder, school);
    RestartResult restarted = restart_statement(file, encoded.bytes, spreadsheet_path(folder, school), flush);
    if (restarted.failure) {
        Message m = write_failure_message(restarted.failed_file, *restarted.failure);
        if (restarted.put_back_failed) m.text += not_put_back_text(file, restarted.copy);
        m.text += try_again_text;
        messenger.show(m);
        return std::nullopt;
    }
    return restarted.copy;
}

}  // namespace tariff
