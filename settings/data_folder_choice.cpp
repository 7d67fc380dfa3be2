#include "settings/data_folder_choice.h"

#include <utility>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "settings/grid_settings.h"
#include "settings/setting_keys.h"
#include "settings/settings_file.h"
#include "settings/settings_paths.h"

namespace tariff {

namespace {

std::optional<std::string> read_folder(const std::filesystem::path& file, SettingsProblems& problems) {
    if (file.empty()) return std::nullopt;
    SettingsRead read = read_settings(file);
    problems.add(read.problems);
    grid_problems(read.settings, path_to_utf8(file), problems);
    key_problems(read.settings, path_to_utf8(file), problems);
    return read.settings.value(data_folder_key);
}

}  // namespace

std::filesystem::path choose_data_folder(const FolderSources& sources) {
    if (sources.dir_option) return *sources.dir_option;
    for (const auto& setting : {sources.user_setting, sources.machine_setting})
        if (setting && !setting->empty()) return path_from_utf8(*setting);
    return default_data_folder();
}

StartSettings load_start_settings(std::optional<std::filesystem::path> dir_option,
                                  const std::optional<std::filesystem::path>& settings_file) {
    StartSettings start;
    start.user_file = settings_file ? *settings_file : user_settings_path();
    FolderSources sources{std::move(dir_option), {}, {}};
    sources.user_setting = read_folder(start.user_file, start.problems);
    sources.machine_setting = read_folder(machine_settings_path(), start.problems);
    start.data_folder = choose_data_folder(sources);
    return start;
}

StartSettings load_replay_settings(std::optional<std::filesystem::path> dir_option,
                                   const std::optional<std::filesystem::path>& settings_file) {
    StartSettings start;
    FolderSources sources{std::move(dir_option), {}, {}};
    if (settings_file) {
        start.user_file = *settings_file;
        sources.user_setting = read_folder(*settings_file, start.problems);
    }
    // the folder the installer chose for the machine is where its program writes, replayed or not
    sources.machine_setting = read_folder(machine_settings_path(), start.problems);
    start.data_folder = choose_data_folder(sources);
    return start;
}

}  // namespace tariff
