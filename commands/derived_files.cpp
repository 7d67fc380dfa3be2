#include "commands/derived_files.h"

#include <fstream>
#include <sstream>

#include "commands/command_messages.h"
#include "encoding/path_text.h"
#include "files/atomic_file.h"
#include "files/data_folder.h"
#include "official_list/list_files.h"
#include "official_list/read_list.h"

namespace tariff {

namespace {

std::string quoted(const std::filesystem::path& file) { return "«" + path_to_utf8(file.filename()) + "»"; }

std::optional<std::string> statement_bytes(const std::filesystem::path& statement) {
    std::ifstream in(statement, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    if (!in) return std::nullopt;
    return bytes.str();
}

// The statement's list, or the message why there is none: `what` names the
// file that is not made ("Таблицю «…» не збережено").
std::optional<ReadList> statement_list(const std::filesystem::path& statement, const std::string& what,
                                       Messenger& messenger) {
    const auto bytes = statement_bytes(statement);
    if (!bytes) {
        messenger.show({error_title, what + ": файл " + quoted(statement) +
                                         " не знайдено або його не вдалося прочитати. Перевірте назву школи й "
                                         "папку даних."});
        return std::nullopt;
    }
    ReadList list = read_list(*bytes);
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
    const auto bytes = statement_bytes(tariffication_path(folder, school));
    return bytes ? default_as_of(read_list(*bytes).teachers) : std::string();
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
