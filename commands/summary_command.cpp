#include "commands/summary_command.h"

#include <array>

#include "commands/command_messages.h"
#include "commands/derived_files.h"
#include "commands/file_messages.h"
#include "files/data_folder.h"
#include "files/summary_labels.h"
#include "files/whole_append.h"
#include "statement/encoded_lines.h"
#include "statement/line_block.h"

namespace tariff {

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += "\n" + l;
    return text;
}

}  // namespace

std::vector<std::string> summary_lines(const RunState& run) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < summary_labels.size(); ++i)
        lines.push_back(std::string(summary_labels[i]) + run.totals[i]);
    return lines;
}

bool write_summary(std::string_view school, const RunState& run, const CommandOutput& out, const ListHeading& heading) {
    Messenger& messenger = out.messenger;
    if (!run.file_named) {
        messenger.show({notice_title, "Файл з тарифікацією не знайдено!"});
        return true;
    }
    LineBlock block;
    for (std::string& l : summary_lines(run)) block.line(std::move(l));
    // the totals live nowhere else: a summary that cannot be written is shown
    if (const auto refusal = school_name_message(school, out.box_of)) {
        messenger.show(
            {error_title, refusal->text + " Підсумок не записано, перепишіть його:" + joined(block.lines())});
        return true;
    }
    // a name too long for its files is shortened in the window kept open
    if (const auto refusal = school_files_message(school, out)) {
        messenger.show(*refusal);
        return false;
    }
    const std::filesystem::path file = tariffication_path(out.folder, school);
    const std::string bytes = encode_lines(block).bytes;
    const AppendResult written = append_whole(file, AppendPlan{bytes, {}, true, Flush::ToDisk});
    if (written.healed) messenger.show(healed_tail_message(file, *written.healed));
    if (!written.failure) {
        // made from the statement now closed; a failure of either leaves the summary written
        save_summary_files(file, school, heading, out);
        return true;
    }
    if (written.failure->busy) {
        messenger.show(write_failure_message(file, *written.failure));
        return false;
    }
    std::string text = write_failure_message(file, *written.failure).text;
    if (written.cut_back_failure)
        text +=
            may_be_in_file_text("підсумок", file, *written.cut_back_failure) + " Перевірте кінець файлу; ось підсумок:";
    else
        text += " Підсумок не записано, перепишіть його:";
    messenger.show({error_title, text + joined(block.lines())});
    return true;
}

}  // namespace tariff
