#include "frontend/folder_dialog.h"

#include <cerrno>
#include <iterator>
#include <optional>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

#include "encoding/path_text.h"
#include "files/system_reason.h"
#include "form/form_commands.h"
#include "settings/data_folder_choice.h"
#include "settings/settings_file.h"

namespace tariff {

namespace {

constexpr const char* file_in_place_of_folder = "на місці однієї з папок шляху стоїть файл";

#ifdef _WIN32
// A drive letter this machine has no drive for; the library words that as a
// name too long, and Windows as a folder not found.
std::optional<std::string> missing_drive(const std::filesystem::path& folder) {
    const std::wstring drive = folder.root_name().wstring();
    if (drive.size() != 2 || drive[1] != L':') return std::nullopt;
    if (GetDriveTypeW((drive + L"\\").c_str()) != DRIVE_NO_ROOT_DIR) return std::nullopt;
    return "диска " + path_to_utf8(folder.root_name()) +
           " на цьому комп'ютері немає (його не під'єднано, або флешку чи диск вийнято)";
}
#endif

std::string folder_reason(const std::error_code& ec, const std::filesystem::path& folder) {
#ifdef _WIN32
    if (const auto drive = missing_drive(folder)) return *drive;
    if (ec.category() == std::system_category()) return system_reason(static_cast<unsigned long>(ec.value()), folder);
    // the library words some failures in the C library's numbers
    if (ec == std::errc::not_a_directory || ec == std::errc::file_exists) return file_in_place_of_folder;
    const std::errc known[] = {std::errc::permission_denied,         std::errc::no_space_on_device,
                               std::errc::no_such_file_or_directory, std::errc::filename_too_long,
                               std::errc::read_only_file_system,     std::errc::invalid_argument};
    const unsigned long codes[] = {ERROR_ACCESS_DENIED,        ERROR_DISK_FULL,     ERROR_PATH_NOT_FOUND,
                                   ERROR_FILENAME_EXCED_RANGE, ERROR_WRITE_PROTECT, ERROR_INVALID_NAME};
    for (std::size_t i = 0; i < std::size(known); ++i)
        if (ec == known[i]) return system_reason(codes[i], folder);
    return "системна помилка: " + ec.message();
#else
    (void)folder;
    if (ec.value() == ENOTDIR || ec.value() == EEXIST) return file_in_place_of_folder;
    return system_reason(ec.value());
#endif
}

std::string quoted(const std::filesystem::path& p) { return "«" + path_to_utf8(p) + "»"; }

}  // namespace

std::string missing_folder_question(const std::filesystem::path& folder) {
    return "Папки даних " + quoted(folder) + " немає. Створити її чи вибрати іншу?";
}

void choose_data_folder(Commands& commands, DialogAnswerer& answerer, Messenger& messenger) {
    const auto answer = answerer.answer(
        "mnuDataFolder", {DialogButton::Ok, {{"folder", path_to_utf8(commands.folder())}, {"create", false}}});
    if (!answer || answer->button == DialogButton::Cancel) return;
    const std::filesystem::path folder = path_from_utf8(std::get<std::string>(*answer->find("folder")));
    // the line under the form says what became of the folder, as after every command that writes or fails
    const std::string unchanged =
        "Папку даних не змінено: файли й далі записуються в " + quoted(commands.folder()) + ".";
    std::error_code ec;
    bool made = false;
    if (std::get<bool>(*answer->find("create"))) {
        made = std::filesystem::create_directories(folder, ec);
        if (ec) {
            messenger.show({error_title, "Не вдалося створити папку " + quoted(folder) + ": " +
                                             folder_reason(ec, folder) + ". Виберіть іншу папку."});
            commands.tell(unchanged);
            return;
        }
    } else if (!std::filesystem::is_directory(folder, ec)) {
        messenger.show({error_title, "Папки " + quoted(folder) +
                                         " немає, тож папку даних не змінено. Виберіть наявну папку або "
                                         "дозвольте її створити."});
        commands.tell(unchanged);
        return;
    }
    commands.set_folder(folder);
    std::string status = (made ? "Створено папку даних " : "Папка даних тепер ") + quoted(folder) +
                         ": файли тарифікації записуються туди";
    const std::filesystem::path& settings = commands.settings_file();
    if (!settings.empty()) {
        SettingsRead read = read_settings(settings);
        read.settings.set(data_folder_key, path_to_utf8(folder));
        if (const auto failure = write_settings(settings, read.settings)) {
            messenger.show(
                {error_title, *failure + " Папку " + quoted(folder) + " взято лише до кінця цього запуску."});
            status += " до кінця цього запуску";
        }
    }
    commands.tell(status + ".");
}

}  // namespace tariff
