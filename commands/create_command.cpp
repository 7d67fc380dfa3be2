#include "commands/create_command.h"

#include "commands/command_messages.h"
#include "statement/data_folder.h"
#include "statement/running_totals.h"

namespace tariff {

inline constexpr const char* dash_line = "-----------";

void create_new_tariffication(Form& form, const std::filesystem::path& folder, Messenger& messenger, Flush flush) {
    const std::string& school = form.text("Text1");
    if (school.empty()) {
        messenger.show({error_title, no_school_text});
        return;
    }
    if (const auto refusal = school_name_message(school)) {
        messenger.show(*refusal);
        return;
    }
    LineBlock block;
    block.line("Тарифікація " + block.copied("Text1", school));
    block.line(dash_line);
    const EncodedLines encoded = encode_lines(block);
    if (encoded.unencodable) {
        messenger.show(unencodable_message(*encoded.unencodable));
        return;
    }
    form.set_text(file_flag, std::string(file_flag_set));
    const std::filesystem::path file = tariffication_path(folder, school);
    if (const auto failure = replace_file(file, encoded.bytes, flush)) {
        Message m = write_failure_message(file, *failure);
        m.text += try_again_text;
        messenger.show(m);
        return;
    }
    // a spreadsheet is made by the first teacher's row, not here
    const std::filesystem::path spreadsheet = spreadsheet_path(folder, school);
    std::error_code ec;
    if (!std::filesystem::exists(spreadsheet, ec)) return;
    if (const auto failure = replace_file(spreadsheet, {}, flush)) {
        Message m = write_failure_message(spreadsheet, *failure);
        m.text += try_again_text;
        messenger.show(m);
    }
}

}  // namespace tariff
