#include "commands/summary_command.h"

#include <array>

#include "commands/command_messages.h"
#include "pay/line_block.h"
#include "statement/data_folder.h"
#include "statement/encoded_lines.h"

namespace tariff {

namespace {

// The stage labels are 25 characters each, so their colons line up.
constexpr std::array<std::string_view, 5> summary_labels{
    "Сума всіх ставок:  ",       "Сума всіх уроків І ст.  :", "Сума всіх уроків ІІ ст. :",
    "Сума всіх уроків ІІІ ст.:", "Сума всіх зарплат: ",
};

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

void write_summary(std::string_view school, const RunState& run, const CommandOutput& out) {
    Messenger& messenger = out.messenger;
    if (!run.file_named) {
        messenger.show({notice_title, "Файл з тарифікацією не знайдено!"});
        return;
    }
    LineBlock block;
    for (std::string& l : summary_lines(run)) block.line(std::move(l));
    // the totals live nowhere else: a summary that cannot be written is shown
    if (const auto refusal = school_name_message(school)) {
        messenger.show(
            {error_title, refusal->text + " Підсумок не записано, перепишіть його:" + joined(block.lines())});
        return;
    }
    const std::filesystem::path file = tariffication_path(out.folder, school);
    if (const auto failure = append_to_file(file, encode_lines(block).bytes))
        messenger.show({error_title, write_failure_message(file, *failure).text +
                                         " Підсумок не записано, перепишіть його:" + joined(block.lines())});
}

}  // namespace tariff
