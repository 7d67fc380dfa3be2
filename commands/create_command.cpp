#include "commands/create_command.h"

#include "commands/command_messages.h"
#include "statement/data_folder.h"
#include "statement/encoded_lines.h"
#include "teacher/field.h"

namespace tariff {

inline constexpr const char* dash_line = "-----------";

void create_new_tariffication(std::string_view school_name, RunState& run, const CommandOutput& out) {
    const std::string school(school_name);
    Messenger& messenger = out.messenger;
    if (school.empty()) {
        messenger.show({error_title, no_school_text});
        return;
    }
    if (const auto refusal = school_name_message(school)) {
        messenger.show(*refusal);
        return;
    }
    LineBlock block;
    block.line("Тарифікація " + block.copied(field(FieldKind::School), school));
    block.line(dash_line);
    const EncodedLines encoded = encode_lines(block);
    if (encoded.unencodable) {
        messenger.show(unencodable_message(*encoded.unencodable, out.box_of));
        return;
    }
    run.file_named = true;
    const std::filesystem::path file = tariffication_path(out.folder, school);
    if (const auto failure = replace_file(file, encoded.bytes, out.flush)) {
        Message m = write_failure_message(file, *failure);
        m.text += try_again_text;
        messenger.show(m);
        return;
    }
    // a spreadsheet is made by the first teacher's row, not here
    const std::filesystem::path spreadsheet = spreadsheet_path(out.folder, school);
    std::error_code ec;
    if (!std::filesystem::exists(spreadsheet, ec)) return;
    if (const auto failure = replace_file(spreadsheet, {}, out.flush)) {
        Message m = write_failure_message(spreadsheet, *failure);
        m.text += try_again_text;
        messenger.show(m);
    }
}

}  // namespace tariff
