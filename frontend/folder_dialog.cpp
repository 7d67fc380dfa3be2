#include "frontend/folder_dialog.h"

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

std::string folder_reason(const std::error_code& ec, const std::filesystem::path& folder) {
#ifdef _WIN32
    // the library words some failures in the C library's numbers
    unsigned long code = static_cast<unsigned long>(ec.value());
    if (ec.category() != std::system_category())
        code = ec == std::errc::permission_denied           ? ERROR_ACCESS_DENIED
               : ec == std::errc::no_space_on_device        ? ERROR_DISK_FULL
               : ec == std::errc::no_such_file_or_directory ? ERROR_PATH_NOT_FOUND
                                                            : ERROR_DIRECTORY;
    return system_reason(code, folder);
#else
    (void)folder;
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
    std::error_code ec;
    if (std::get<bool>(*answer->find("create"))) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            messenger.show({error_title, "Не вдалося створити папку " + quoted(folder) + ": " +
                                             folder_reason(ec, folder) + ". Виберіть іншу папку."});
            return;
        }
    } else if (!std::filesystem::is_directory(folder, ec)) {
        messenger.show({error_title, "Папки " + quoted(folder) +
                                         " немає, тож папку даних не змінено. Виберіть наявну папку або "
                                         "дозвольте її створити."});
        return;
    }
    commands.set_folder(folder);
    const std::filesystem::path& settings = commands.settings_file();
    if (settings.empty()) return;
    SettingsRead read = read_settings(settings);
    read.settings.set(data_folder_key, path_to_utf8(folder));
    if (const auto failure = write_settings(settings, read.settings))
        messenger.show({error_title, *failure + " Папку " + quoted(folder) + " взято лише до кінця цього запуску."});
}

}  // namespace tariff
