#include "commands/teacher_files.h"

#include "commands/command_messages.h"
#include "sheet/sheet_columns.h"
#include "statement/appended_block.h"
#include "statement/data_folder.h"

namespace tariff {

namespace {

Message failure_message(const std::filesystem::path& file, const WriteFailure& failure) {
    Message m = write_failure_message(file, failure);
    m.text += try_again_text;
    return m;
}

}  // namespace

std::variant<TeacherFiles, Message> write_teacher_files(const std::filesystem::path& folder, std::string_view school,
                                                        std::string_view block, std::string_view row, Flush flush) {
    const std::filesystem::path statement = tariffication_path(folder, school);
    auto written = append_block(statement, block, flush);
    if (const auto* failure = std::get_if<WriteFailure>(&written)) return failure_message(statement, *failure);
    TeacherFiles files{std::move(std::get<AppendedBlock>(written)), {}};

    const std::filesystem::path spreadsheet = spreadsheet_path(folder, school);
    auto row_written = append_block(spreadsheet, row, flush, sheet_opening());
    if (const auto* failure = std::get_if<WriteFailure>(&row_written)) {
        std::optional<WriteFailure> kept = block_state(files.statement) == BlockState::AsWritten
                                               ? take_back_block(files.statement, flush)
                                               : WriteFailure{"його вже змінено"};
        if (!kept) return failure_message(spreadsheet, *failure);
        // the rare double fault: say where the teacher stands, so it is not added twice
        return Message{error_title, write_failure_message(spreadsheet, *failure).text +
                                        " Блок вчителя вже дописано до файлу «" + path_to_utf8(statement) +
                                        "», а прибрати його звідти не вдалося (" + kept->reason +
                                        "). Видаліть цей блок із файлу, тоді натисніть кнопку ще раз."};
    }
    files.spreadsheet = std::move(std::get<AppendedBlock>(row_written));
    return files;
}

}  // namespace tariff
