#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tariff {

// An environment variable's value as UTF-8, nullopt when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> system_environment(const char* name);

// The operator's own settings: $XDG_CONFIG_HOME/tarifikatsiya/settings.ini
// (~/.config/... where XDG_CONFIG_HOME is unset or not absolute), on Windows
// %APPDATA%\Тарифікація\settings.ini. Empty when no variable names a home.
std::filesystem::path user_settings_path(const Environment& environment = system_environment);

// The machine's settings, which the installer writes: /etc/tarifikatsiya/settings.ini,
// on Windows %PROGRAMDATA%\Тарифікація\settings.ini.
std::filesystem::path machine_settings_path(const Environment& environment = system_environment);

}  // namespace tariff
