#include "commands/derived_files.h"

#include "commands/command_messages.h"
#include "official_list/list_files.h"
#include "official_list/read_list.h"
#include "statement/atomic_file.h"
#include "statement/data_folder.h"
#include "statement/read_file.h"

namespace tariff {

namespace {

std::string quoted(const std::filesystem::path& file) { return "«" + path_to_utf8(file.filename()) + "»"; }


// The statement's list, or the message why there is none: `what` names the
// file that is not made ("Таблицю «…» не збережено").
std::optional<ReadList> statement_list(const std::filesystem::path& statement, const std::string& what,
                                       Messenger& messenger) {
    const auto bytes = read_regular_file(statement, statement_limit);
    if (const auto* failure = std::get_if<ReadFailure>(&bytes)) {
        if (failure->missing)
            messenger.show({error_title, what + ": файл " + quoted(statement) +
                                             " не знайдено або його не вдалося прочитати. Перевірте назву школи й "
                                             "папку даних."});
        else
            messenger.show({error_title, what + ": файл " + quoted(statement) + " не вдалося прочитати: " +
                                             failure->reason + ". Файл тарифікації не змінено."});
        return std::nullopt;
    }
    ReadList list = read_list(std::get<std::string>(bytes));
    if (list.error) {
        messenger.show({error_title, what + ": файл " + quoted(statement) +
                                         " не такий, який могла записати ця програма (" + list.error->message() +
                                         "). Файл тарифікації не змінено; виправте його і спробуйте ще раз."});
        return std::nullopt;
    }
    return list;
}

}  // namespace

std::string statement_as_of(std::string_view school, const std::filesystem::path& folder) {
    if (school_name_problem(school)) return {};
    const auto bytes = read_regular_file(tariffication_path(folder, school), statement_limit);
    const auto* read = std::get_if<std::string>(&bytes);
    return read ? default_as_of(read_list(*read).teachers) : std::string();
}

bool save_statement_sheet(std::string_view school, const CommandOutput& out) {
    if (const auto refusal = school_name_message(school, out.box_of)) {
        out.messenger.show(*refusal);
        return false;
    }
    const std::filesystem::path sheet = spreadsheet_path(out.folder, school);
    const std::string what = "Таблицю " + quoted(sheet) + " не збережено";
    const auto list = statement_list(tariffication_path(out.folder, school), what, out.messenger);
    if (!list) return false;
    if (const auto failure = write_file_atomically(sheet, statement_sheet(*list))) {
        out.messenger.show({error_title, what + ": " + failure->reason +
                                             ". Файл тарифікації від цього не змінився. Якщо таблицю відкрито в "
                                             "іншій програмі, закрийте її й збережіть ще раз («Файл → Зберегти "
                                             "таблицю»)."});
        return false;
    }
    return true;
}

std::vector<std::filesystem::path> save_list_files(std::string_view school, ListHeading heading,
                                                   const CommandOutput& out) {
    if (const auto refusal = school_name_message(school, out.box_of)) {
        out.messenger.show(*refusal);
        return {};
    }
    const auto list =
        statement_list(tariffication_path(out.folder, school), "Тарифікаційний список не складено", out.messenger);
    if (!list) return {};
    heading.school = std::string(school);
    if (heading.as_of.empty()) heading.as_of = default_as_of(list->teachers);
    ListFilesResult written = write_list_files(out.folder, heading, list->teachers);
    for (const std::string& problem : written.problems) out.messenger.show({error_title, problem});
    return written.written;
}

}  // namespace tariff
