#include "commands/derived_files.h"

#include "commands/command_messages.h"
#include "encoding/path_text.h"
#include "files/atomic_file.h"
#include "files/data_folder.h"
#include "files/read_file.h"
#include "official_list/list_files.h"
#include "official_list/read_list.h"
#include "sheet/sheet_columns.h"

namespace tariff {

namespace {

std::string quoted(const std::filesystem::path& file) { return "«" + path_to_utf8(file.filename()) + "»"; }

bool write_sheet_file(const std::filesystem::path& sheet, const std::string& bytes,
                      const std::filesystem::path& statement, Messenger& messenger) {
    if (const auto failure = write_derived_file(sheet, bytes, statement)) {
        messenger.show({error_title, "Таблицю " + quoted(sheet) + " не збережено: " + failure->reason +
                                         ". Файл тарифікації від цього не змінився. Якщо таблицю відкрито в "
                                         "іншій програмі, закрийте її й збережіть ще раз («Файл → Зберегти "
                                         "таблицю»)."});
        return false;
    }
    return true;
}

// The statement's list as read once, for every file made from it.
struct StatementList {
    std::filesystem::path file;
    std::optional<ReadFailure> unreadable;  // missing, or not to be read
    ReadList list;
};

StatementList read_statement_list(const std::filesystem::path& statement) {
    auto bytes = read_regular_file(statement, statement_limit);
    if (auto* failure = std::get_if<ReadFailure>(&bytes)) return {statement, std::move(*failure), {}};
    return {statement, std::nullopt, read_list(std::get<std::string>(bytes))};
}

// The list, or the message why there is none: `what` names the file that is
// not made ("Таблицю «…» не збережено").
const ReadList* usable_list(const StatementList& read, const std::string& what, Messenger& messenger) {
    if (read.unreadable && read.unreadable->missing) {
        messenger.show({error_title, what + ": файл " + quoted(read.file) +
                                         " не знайдено або його не вдалося прочитати. Перевірте назву школи й "
                                         "папку даних."});
        return nullptr;
    }
    if (read.unreadable) {
        messenger.show({error_title, what + ": файл " + quoted(read.file) + " не вдалося прочитати: " +
                                         read.unreadable->reason + ". Файл тарифікації не змінено."});
        return nullptr;
    }
    if (read.list.error) {
        messenger.show({error_title, what + ": файл " + quoted(read.file) +
                                         " не такий, який могла записати ця програма (" + read.list.error->message() +
                                         "). Файл тарифікації не змінено; виправте його і спробуйте ще раз."});
        return nullptr;
    }
    return &read.list;
}

bool write_statement_sheet(std::string_view school, const StatementList& read, const CommandOutput& out) {
    const std::filesystem::path sheet = spreadsheet_path(out.folder, school);
    const std::string what = "Таблицю " + quoted(sheet) + " не збережено";
    const ReadList* list = usable_list(read, what, out.messenger);
    if (!list) return false;
    return write_sheet_file(sheet, statement_sheet(*list), read.file, out.messenger);
}

std::vector<std::filesystem::path> write_list(std::string_view school, ListHeading heading, const StatementList& read,
                                              const CommandOutput& out) {
    const ReadList* list = usable_list(read, "Тарифікаційний список не складено", out.messenger);
    if (!list) return {};
    heading.school = std::string(school);
    if (heading.as_of.empty()) heading.as_of = default_as_of(list->teachers);
    ListFilesResult written = write_list_files(out.folder, heading, list->teachers, list->closing_salaries);
    for (const std::string& problem : written.problems) out.messenger.show({error_title, problem});
    return written.written;
}

}  // namespace

std::string statement_as_of(std::string_view school, const std::filesystem::path& folder) {
    if (school_name_problem(school)) return {};
    const auto bytes = read_regular_file(tariffication_path(folder, school), statement_limit);
    const auto* read = std::get_if<std::string>(&bytes);
    return read ? default_as_of(read_list(*read).teachers) : std::string();
}

bool write_sheet_rows(std::string_view school, const std::vector<std::string>& rows, const CommandOutput& out) {
    std::string bytes = sheet_opening();
    for (const std::string& row : rows) bytes += row;
    return write_sheet_file(spreadsheet_path(out.folder, school), bytes, tariffication_path(out.folder, school),
                            out.messenger);
}

Message sheet_place_message(const std::filesystem::path& sheet, const WriteFailure& refused) {
    return {error_title, "Таблицю " + quoted(sheet) + " не збережено: " + refused.reason +
                             ". Ні файл тарифікації, ні таблицю не змінено: приберіть це з папки даних і виберіть "
                             "команду ще раз."};
}

std::optional<Message> sheet_place_refusal(const std::filesystem::path& sheet) {
    if (const auto refused = unreplaceable_place(sheet)) return sheet_place_message(sheet, *refused);
    return std::nullopt;
}

bool save_statement_sheet(std::string_view school, const CommandOutput& out) {
    if (const auto refusal = school_files_message(school, out)) {
        out.messenger.show(*refusal);
        return false;
    }
    if (const auto refusal = sheet_place_refusal(spreadsheet_path(out.folder, school))) {
        out.messenger.show(*refusal);
        return false;
    }
    return write_statement_sheet(school, read_statement_list(tariffication_path(out.folder, school)), out);
}

std::vector<std::filesystem::path> save_list_files(std::string_view school, ListHeading heading,
                                                   const CommandOutput& out) {
    if (const auto refusal = school_files_message(school, out)) {
        out.messenger.show(*refusal);
        return {};
    }
    return write_list(school, std::move(heading), read_statement_list(tariffication_path(out.folder, school)), out);
}

void save_summary_files(const std::filesystem::path& statement, std::string_view school, const ListHeading& heading,
                        const CommandOutput& out) {
    const StatementList read = read_statement_list(statement);
    write_statement_sheet(school, read, out);
    write_list(school, heading, read, out);
}

}  // namespace tariff
