#include "commands/summary_command.h"

#include <array>

#include "commands/closed_blocks.h"
#include "commands/command_messages.h"
#include "commands/derived_files.h"
#include "commands/file_messages.h"
#include "files/data_folder.h"
#include "files/whole_append.h"
#include "statement/encoded_lines.h"
#include "statement/line_block.h"
#include "teacher/block_labels.h"

namespace tariff {

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += "\n" + l;
    return text;
}

LineBlock summary_block(const TotalTexts& totals) {
    LineBlock block;
    for (std::size_t i = 0; i < labels::summary.size(); ++i) block.line(std::string(labels::summary[i]) + totals[i]);
    return block;
}

}  // namespace

std::vector<std::string> summary_lines(const RunState& run) { return summary_block(run.totals).take_lines(); }

bool write_summary(std::string_view school, const RunState& run, const RateScale& scale, const CommandOutput& out,
                   const ListHeading& heading) {
    Messenger& messenger = out.messenger;
    if (!run.file_named) {
        messenger.show({notice_title, "Файл з тарифікацією не знайдено!"});
        return true;
    }
    LineBlock block = summary_block(run.totals);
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
    // under the lock: the run's totals, unless another writer changed the blocks they would close
    std::optional<ClosedBlocks> closed;
    const auto compose = [&](std::string_view now) {
        closed = blocks_not_the_runs(now, file, run, scale);
        if (closed) block = summary_block(closed->totals);
        return encode_lines(block).bytes;
    };
    const AppendResult written = append_composed(file, AppendPlan{{}, {}, true, Flush::ToDisk}, compose);
    if (written.healed) messenger.show(healed_tail_message(file, *written.healed));
    if (!written.failure) {
        if (closed) messenger.show(closed_blocks_message(file, *closed));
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
