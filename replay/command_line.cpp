#include "replay/command_line.h"

#include <system_error>

#include "encoding/path_text.h"
#include "files/data_folder.h"

namespace tariff {

namespace {

std::optional<std::string> folder_problem(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "no such folder";
    if (ec) return ec.message();
    if (status.type() != std::filesystem::file_type::directory) return "not a folder";
    return std::nullopt;
}

}  // namespace

std::variant<CommandLine, CommandLineError> parse_command_line(std::span<const std::string_view> args) {
    CommandLine line;
    std::optional<std::string> dir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            return line;
        }
        if (arg == "--quit-after-first-paint") {
            line.quit_after_first_paint = true;
            continue;
        }
        std::optional<std::string>* target = arg == "--dir"        ? &dir
                                             : arg == "--replay"   ? &line.replay
                                             : arg == "--settings" ? &line.settings
                                                                   : nullptr;
        if (!target) {
            if (arg.starts_with("-") && arg != "-") return CommandLineError{"unknown option " + std::string(arg)};
            return CommandLineError{"unexpected argument " + std::string(arg)};
        }
        if (*target) return CommandLineError{std::string(arg) + " is given twice"};
        if (i + 1 == args.size()) return CommandLineError{std::string(arg) + " needs an argument"};
        *target = std::string(args[++i]);
    }
    if (dir) {
        line.folder = path_from_utf8(*dir);
        line.folder_given = true;
        if (const auto problem = folder_problem(line.folder))
            return CommandLineError{"--dir " + *dir + ": " + *problem};
    } else {
        line.folder = default_data_folder();
    }
    return line;
}

std::string usage() {
    return "usage: tarifikatsiya [--dir DIR] [--settings FILE] [--replay FILE|-]\n"
           "\n"
           "  --dir DIR      the folder of the tariffication files (default: the setting data_folder, else " +
           path_to_utf8(default_data_folder()) +
           ")\n"
           "  --settings FILE  the settings file to read and write instead of the operator's own;\n"
           "                 a replay reads settings only from this file\n"
           "  --replay FILE  run the operator's actions in FILE (JSON Lines; - reads standard input)\n"
           "                 without a display; messages go to standard output as JSON lines\n"
           "  --help         show this text\n";
}

std::optional<std::filesystem::path> CommandLine::dir_option() const {
    if (!folder_given) return std::nullopt;
    return folder;
}

std::optional<std::filesystem::path> CommandLine::settings_file() const {
    if (!settings) return std::nullopt;
    return path_from_utf8(*settings);
}

}  // namespace tariff
