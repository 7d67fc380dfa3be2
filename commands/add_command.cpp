#include "commands/add_command.h"

#include "commands/command_messages.h"
#include "commands/continue_command.h"
#include "commands/file_messages.h"
#include "commands/teacher_files.h"
#include "files/read_file.h"
#include "pay/teacher_block.h"
#include "statement/control_characters.h"
#include "statement/encoded_lines.h"

namespace tariff {

namespace {

TeacherEntry refusal(Message message) {
    TeacherEntry entry;
    entry.messages.push_back(std::move(message));
    entry.refused = true;
    return entry;
}

// The teacher blocks after the last title that stood before the appended one.
std::vector<std::size_t> blocks_before(const AppendedBlock& appended) {
    if (appended.created || appended.length_before == 0) return {};
    const auto read = read_regular_file(appended.file, statement_limit);
    const auto* bytes = std::get_if<std::string>(&read);
    if (!bytes || bytes->size() < appended.length_before) return {};
    return standing_blocks(std::string_view(*bytes).substr(0, appended.length_before));
}

}  // namespace

TeacherEntry compose_teacher_entry(const FormValues& values, const RunState& run, BoxOf box_of) {
    if (const auto bad_name = school_name_message(values.school, box_of)) return refusal(*bad_name);

    TeacherEntry entry;
    entry.totals = run.totals;
    if (values.school.empty())
        entry.messages.push_back({error_title, no_school_text});
    else
        entry.sets_file_flag = true;
    if (values.teacher.name.empty()) {
        entry.messages.push_back({error_title, no_teacher_text});
        return entry;
    }
    entry.sets_file_flag = true;

    TeacherBlock block = compose_teacher(values.teacher, values.scale, run.totals);
    EncodedLines encoded = encode_lines(block.lines);
    std::optional<Message> problem;
    if (block.out_of_range)
        problem = out_of_range_message(*block.out_of_range, box_of);
    else if (encoded.unencodable)
        problem = unencodable_message(*encoded.unencodable, box_of);
    else if (const auto found = control_character(block.lines))
        problem = control_character_message(*found, box_of);
    if (problem) {
        entry.messages.push_back(std::move(*problem));
        entry.refused = true;
        return entry;
    }
    entry.totals = std::move(block.totals);
    static_cast<TeacherFigures&>(entry) = block.figures;
    for (const LineBlock::Copied& c : block.lines.copied_fields())
        entry.shown.push_back({c.field, std::string(c.text)});
    entry.lines = block.lines.take_lines();
    entry.bytes = std::move(encoded.bytes);
    return entry;
}

AddOutcome apply_teacher_entry(const TeacherEntry& entry, const FormValues& values, RunState& run,
                               const CommandOutput& out, std::optional<AppendedBlock>* uncertain) {
    if (!entry.refused)
        if (const auto refusal = school_files_message(values.school, out)) {
            out.messenger.show(*refusal);
            return {};
        }
    for (const Message& m : entry.messages) out.messenger.show(m);
    if (entry.refused) return {};
    const RunState before = run;
    if (entry.sets_file_flag) run.file_named = true;
    if (!entry.writes_block()) return {true, std::nullopt};
    auto files = write_teacher_files(out.folder, values.school, entry.bytes, out.flush, uncertain);
    if (const auto* failure = std::get_if<Message>(&files)) {
        out.messenger.show(*failure);
        return {};
    }
    for (const Message& m : std::get<TeacherFiles>(files).notices) out.messenger.show(m);
    run.totals = entry.totals;
    const AppendedBlock& appended = std::get<TeacherFiles>(files).statement;
    // a list begun before this window opened is its own from here on: the
    // blocks standing before its first add are not another writer's
    if (!run.knows(appended.file)) run.blocks_of(appended.file) = blocks_before(appended);
    run.blocks_of(appended.file).push_back(block_digest(appended.bytes));
    return {true, WrittenTeacher{values.teacher.name, std::move(std::get<TeacherFiles>(files).statement),
                                 values.teacher, before}};
}

}  // namespace tariff
