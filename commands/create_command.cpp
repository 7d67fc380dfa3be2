#include "commands/create_command.h"

#include "commands/command_messages.h"
#include "commands/file_messages.h"
#include "files/data_folder.h"
#include "files/restart.h"
#include "statement/control_characters.h"
#include "statement/encoded_lines.h"
#include "teacher/block_labels.h"
#include "teacher/field.h"

namespace tariff {

std::optional<std::filesystem::path> create_new_tariffication(std::string_view school_name, RunState& run,
                                                              const CommandOutput& out) {
    const std::string school(school_name);
    Messenger& messenger = out.messenger;
    if (school.empty()) {
        messenger.show({error_title, no_school_text});
        return std::nullopt;
    }
    if (const auto refusal = school_files_message(school, out)) {
        messenger.show(*refusal);
        return std::nullopt;
    }
    LineBlock block;
    block.line(labels::title, block.copied(field(FieldKind::School), school));
    block.line(std::string(labels::dash_line));
    const EncodedLines encoded = encode_lines(block);
    if (encoded.unencodable) {
        messenger.show(unencodable_message(*encoded.unencodable, out.box_of));
        return std::nullopt;
    }
    if (const auto found = control_character(block)) {
        messenger.show(control_character_message(*found, out.box_of));
        return std::nullopt;
    }
    run.file_named = true;
    const std::filesystem::path file = tariffication_path(out.folder, school);
    RestartResult restarted = restart_statement(file, encoded.bytes, out.flush);
    if (restarted.failure) {
        Message m = write_failure_message(restarted.failed_file, *restarted.failure);
        if (restarted.put_back_failed) m.text += not_put_back_text(file, restarted.copy);
        if (!restarted.failure->busy || restarted.put_back_failed) m.text += try_again_text;
        messenger.show(m);
        return std::nullopt;
    }
    // the totals carry on, but the statement holds no teacher now
    run.blocks_of(file).clear();
    return restarted.copy;
}

}  // namespace tariff
