#include "commands/teacher_files.h"

#include "commands/command_messages.h"
#include "commands/file_messages.h"
#include "files/data_folder.h"
#include "files/whole_append.h"

namespace tariff {

namespace {

Message failure_message(const std::filesystem::path& file, const WriteFailure& failure) {
    Message m = write_failure_message(file, failure);
    if (!failure.busy && !failure.foreign) m.text += try_again_text;
    return m;
}

constexpr const char* looks_first_text =
    " Усуньте причину і натисніть кнопку ще раз: програма спершу перевірить кінець файлу і не допише вчителя "
    "вдруге.";

// The rare double fault: say where the teacher stands, so it is not added twice.
Message may_be_in_file_message(const std::filesystem::path& file, const WriteFailure& failure,
                               const std::filesystem::path& statement, const WriteFailure& cut_back_failure) {
    return {error_title, write_failure_message(file, failure).text +
                             may_be_in_file_text("блок вчителя", statement, cut_back_failure) + looks_first_text};
}

}  // namespace

std::variant<TeacherFiles, Message> write_teacher_files(const std::filesystem::path& folder, std::string_view school,
                                                        std::string_view block, Flush flush,
                                                        std::optional<AppendedBlock>* uncertain) {
    const std::filesystem::path statement = tariffication_path(folder, school);
    AppendResult written = append_whole(statement, AppendPlan{block, {}, true, flush}, uncertain);
    std::vector<Message> notices;
    if (written.healed) notices.push_back(healed_tail_message(statement, *written.healed));
    if (written.found_empty && !written.failure) notices.push_back(found_empty_message(statement));
    if (written.failure) {
        Message m = written.cut_back_failure
                        ? may_be_in_file_message(statement, *written.failure, statement, *written.cut_back_failure)
                        : failure_message(statement, *written.failure);
        for (const Message& n : notices) m.text += "\n\n" + n.text;
        return m;
    }
    return TeacherFiles{std::move(*written.block), std::move(notices)};
}

}  // namespace tariff
