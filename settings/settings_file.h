#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tariff {

// A settings file: UTF-8 lines "key=value", "#" comments and blank lines.
// Every line is kept as it stands, so that rewriting the file with one key
// changed keeps the comments and the keys this version does not know.
class Settings {
public:
    // Reads the text of a file; each line that cannot be a setting (not UTF-8,
    // without "=", without a key) is left out of the values, kept for the
    // rewrite and told in `problems`, one Ukrainian message per line, naming
    // the file as `file_name`.
    static Settings parse(std::string_view text, const std::string& file_name, std::vector<std::string>& problems);

    // The value of a key, the last line of it counting; nullopt when no line has it.
    std::optional<std::string> value(std::string_view key) const;
    // Sets a key: its last line takes the value, or a line is added at the end.
    void set(std::string_view key, std::string_view value);
    // Drops every line of a key.
    void erase(std::string_view key);
    // The text to write: the lines as read, the keys set since, LF after each.
    std::string text() const;

    // Every setting whose key starts with `prefix`, with its line's number (from 1).
    struct Numbered {
        std::size_t line;
        std::string key, value;
    };
    std::vector<Numbered> starting_with(std::string_view prefix) const;

private:
    struct Line {
        std::string text;        // as read or as set
        std::string key, value;  // empty key: a comment, a blank or a damaged line
    };
    std::vector<Line> lines_;
};

// "Файл налаштувань «…», рядок N: why, тому рядок пропущено. Виправте або видаліть цей рядок."
std::string line_problem(const std::string& file, std::size_t number, std::string_view why);

// A settings file as read, with its problems; a file that does not exist is
// an empty one without problems.
struct SettingsRead {
    Settings settings;
    std::vector<std::string> problems;
};
SettingsRead read_settings(const std::filesystem::path& file);

// Writes the settings whole or not at all: into a file beside it, flushed
// to the disk, then renamed over it (its folder is made when missing). A
// failure comes back as a Ukrainian message.
std::optional<std::string> write_settings(const std::filesystem::path& file, const Settings& settings);

}  // namespace tariff
