#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_file.h"

namespace tariff {

// The key of the data folder in both settings files.
inline constexpr const char* data_folder_key = "data_folder";

// Where the data folder comes from, first found first: --dir, the operator's
// setting, the machine's (the installer's) setting; an empty value counts as
// none. Without any, the built-in default (~/Tar, on Windows D:\Tar).
struct FolderSources {
    std::optional<std::filesystem::path> dir_option;
    std::optional<std::string> user_setting;
    std::optional<std::string> machine_setting;
};
std::filesystem::path choose_data_folder(const FolderSources& sources);

// What the settings give the program at start-up: the data folder as chosen
// and the messages for damaged lines of either file.
struct StartSettings {
    std::filesystem::path data_folder;
    std::filesystem::path user_file;  // where "Папка даних…" keeps its choice, empty for nowhere
    SettingsProblems problems;
};

// The window's settings: the operator's file (or the one --settings names) and the machine's.
StartSettings load_start_settings(std::optional<std::filesystem::path> dir_option,
                                  const std::optional<std::filesystem::path>& settings_file);
// A replay reads no operator's settings file unless it names one (--settings
// FILE), so its runs do not hang on who runs it; the data folder the
// installer chose for the machine still stands behind --dir.
StartSettings load_replay_settings(std::optional<std::filesystem::path> dir_option,
                                   const std::optional<std::filesystem::path>& settings_file);

}  // namespace tariff
