#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tariff {

struct CommandLine {
    std::filesystem::path folder;                    // the data folder by --dir, or the built-in default
    bool folder_given = false;                       // --dir named it, before every setting
    std::optional<std::string> replay;               // a file of actions, "-" for standard input
    std::optional<std::string> settings;             // --settings: the settings file in place of the operator's
    std::vector<std::filesystem::path> consolidate;  // --consolidate: the folders of the district's schools
    std::optional<std::filesystem::path> out;        // --out: where the district's table goes
    bool help = false;
    bool quit_after_first_paint = false;  // for measuring start-up; not in usage()

    // The folder --dir gave, none without it; the file --settings named, none without it.
    std::optional<std::filesystem::path> dir_option() const;
    std::optional<std::filesystem::path> settings_file() const;
};

struct CommandLineError {
    std::string reason;
};

// tarifikatsiya [--dir DIR] [--settings FILE] [--replay FILE|-]
//             | --consolidate DIR [DIR …] [--out FOLDER] | --help
// The arguments come without the program's name. A folder given by --dir
// must exist, as must the folders of --consolidate and --out; the default
// one is looked for only when a command writes.
std::variant<CommandLine, CommandLineError> parse_command_line(std::span<const std::string_view> args);

std::string usage();

}  // namespace tariff
