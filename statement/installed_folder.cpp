/*
 * Finds the data folder set for the whole machine: one function locates the settings file, one
 * picks the value out of its text, and installed_data_folder joins them. Any step that finds
 * nothing ends the search with nullopt, so outside Windows the result is always empty.
 */
#include "statement/installed_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "statement/data_folder.h"

namespace tariff {

namespace {

constexpr std::string_view key = "data_folder=";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> data_folder_setting(std::string_view settings) {
    if (settings.starts_with(byte_order_mark)) settings.remove_prefix(byte_order_mark.size());
    while (!settings.empty()) {
        const std::size_t end = settings.find('\n');
        std::string_view line = settings.substr(0, end);
        // A last line without a line feed takes all that remains, which ends the loop.
        settings.remove_prefix(end == std::string_view::npos ? settings.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The first line with a value wins; "data_folder=" alone is passed over. Blanks in the
        // value are kept.
        if (line.starts_with(key) && line.size() > key.size()) return std::string(line.substr(key.size()));
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> machine_settings_file() {
#ifdef _WIN32
    const wchar_t* program_data = _wgetenv(L"PROGRAMDATA");
    if (!program_data || !*program_data) return std::nullopt;
    return std::filesystem::path(program_data) / path_from_utf8("Тарифікація") / "settings.ini";
#else
    return std::nullopt;
#endif
}

std::optional<std::filesystem::path> installed_data_folder() {
    const auto file = machine_settings_file();
    if (!file) return std::nullopt;
    // Binary mode leaves the bytes as stored; data_folder_setting removes the CR itself.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto folder = data_folder_setting(settings);
    if (!folder) return std::nullopt;
    return path_from_utf8(*folder);
}

}  // namespace tariff
