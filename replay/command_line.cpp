#include "replay/command_line.h"

#include <algorithm>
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

// --consolidate DIR [DIR …] [--out FOLDER], alone on the line.
std::variant<CommandLine, CommandLineError> consolidate_line(std::span<const std::string_view> args) {
    CommandLine line;
    std::optional<std::string> out;
    bool folders = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--consolidate") {
            if (folders) return CommandLineError{"--consolidate is given twice"};
            folders = true;
            for (; i + 1 < args.size() && !args[i + 1].starts_with("--"); ++i) {
                const std::string dir(args[i + 1]);
                line.consolidate.push_back(path_from_utf8(dir));
                if (const auto problem = folder_problem(line.consolidate.back()))
                    return CommandLineError{"--consolidate " + dir + ": " + *problem};
            }
            if (line.consolidate.empty()) return CommandLineError{"--consolidate needs at least one folder"};
        } else if (arg == "--out") {
            if (out) return CommandLineError{"--out is given twice"};
            if (i + 1 == args.size()) return CommandLineError{"--out needs an argument"};
            out = std::string(args[++i]);
            line.out = path_from_utf8(*out);
            if (const auto problem = folder_problem(*line.out))
                return CommandLineError{"--out " + *out + ": " + *problem};
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
            return line;
        } else if (arg.starts_with("-")) {
            return CommandLineError{std::string(arg) + " cannot be given with --consolidate"};
        } else {
            return CommandLineError{"unexpected argument " + std::string(arg)};
        }
    }
    if (!folders) return CommandLineError{"--out is given without --consolidate"};
    return line;
}

}  // namespace

std::variant<CommandLine, CommandLineError> parse_command_line(std::span<const std::string_view> args) {
    if (std::ranges::find(args, "--consolidate") != args.end() || std::ranges::find(args, "--out") != args.end())
        return consolidate_line(args);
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
           "       tarifikatsiya --consolidate DIR [DIR ...] [--out FOLDER]\n"
           "\n"
           "  --dir DIR      the folder of the tariffication files (default: the setting data_folder, else " +
           path_to_utf8(default_data_folder()) +
           ")\n"
           "  --settings FILE  the settings file to read and write instead of the operator's own;\n"
           "                 a replay reads settings only from this file\n"
           "  --replay FILE  run the operator's actions in FILE (JSON Lines; - reads standard input)\n"
           "                 without a display; messages go to standard output as JSON lines\n"
           "  --consolidate DIR [DIR ...]  sum every \"Тарифікація <школа>.txt\" of the folders (not their\n"
           "                 subfolders) into \"Зведена тарифікація.html\", \".csv\" and \".xlsx\", without a window;\n"
           "                 messages go to standard output as JSON lines; exit status 0 when the table\n"
           "                 was written, 1 when no statement could be read or the table not written\n"
           "  --out FOLDER   where --consolidate writes the table (default: the first DIR)\n"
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
