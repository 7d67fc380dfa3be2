#include "settings/settings_paths.h"

#include <cstdlib>

#include "encoding/path_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace tariff {

namespace {

constexpr const char* file_name = "settings.ini";

// A variable that is set to an empty text counts as not set.
std::optional<std::filesystem::path> folder_of(const Environment& environment, const char* name) {
    auto value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    return path_from_utf8(*value);
}

}  // namespace

std::optional<std::string> system_environment(const char* name) {
#ifdef _WIN32
    // the wide form: a Cyrillic user name reaches us whole
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wide.c_str());
    if (!value) return std::nullopt;
    return path_to_utf8(std::filesystem::path(value));
#else
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
#endif
}

std::filesystem::path user_settings_path(const Environment& environment) {
#ifdef _WIN32
    const auto app_data = folder_of(environment, "APPDATA");
    return app_data ? *app_data / path_from_utf8("Тарифікація") / file_name : std::filesystem::path();
#else
    // a configuration home that is not an absolute path counts as none
    if (const auto config = folder_of(environment, "XDG_CONFIG_HOME"); config && config->is_absolute())
        return *config / "tarifikatsiya" / file_name;
    const auto home = folder_of(environment, "HOME");
    return home ? *home / ".config" / "tarifikatsiya" / file_name : std::filesystem::path();
#endif
}

std::filesystem::path machine_settings_path([[maybe_unused]] const Environment& environment) {
#ifdef _WIN32
    const auto program_data = folder_of(environment, "PROGRAMDATA");
    return program_data ? *program_data / path_from_utf8("Тарифікація") / file_name : std::filesystem::path();
#else
    return std::filesystem::path("/etc/tarifikatsiya") / file_name;
#endif
}

}  // namespace tariff
