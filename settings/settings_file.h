#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tariff {

// What was wrong with the settings files: the first few problems word for
// word, the rest only counted, so that a file of garbage costs one message.
class SettingsProblems {
public:
    static constexpr std::size_t told = 5;

    void add(std::string problem);
    void add(const SettingsProblems& other);
    bool empty() const { return first_.empty(); }
    const std::vector<std::string>& first() const { return first_; }
    std::size_t more() const { return more_; }
    // All of them as one message; empty when there are none.
    std::string message() const;

private:
    std::vector<std::string> first_;
    std::size_t more_ = 0;
};

// A settings file: UTF-8 lines "key=value", "#" comments and blank lines.
// Every line is kept as it stands, so that rewriting the file with one key
// changed keeps the comments and the keys this version does not know.
class Settings {
public:
    // Reads the text of a file; each line that cannot be a setting (not UTF-8,
    // without "=", without a key) is left out of the values, kept for the
    // rewrite and told in `problems`, one Ukrainian text per line, naming
    // the file as `file_name`.
    static Settings parse(std::string_view text, const std::string& file_name, SettingsProblems& problems);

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
// an empty one without problems. Only a regular file of its own, of
// `settings_limit` at most, is read: anything else in its place (a FIFO, a
// symlink, a device) is one problem, and the program goes on without it.
struct SettingsRead {
    Settings settings;
    SettingsProblems problems;
};
SettingsRead read_settings(const std::filesystem::path& file);

// Writes the settings whole or not at all: into a file beside it, flushed
// to the disk, then renamed over it (its folder is made when missing). A
// failure comes back as a Ukrainian message.
std::optional<std::string> write_settings(const std::filesystem::path& file, const Settings& settings);

}  // namespace tariff
