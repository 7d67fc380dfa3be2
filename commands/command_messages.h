#pragma once

#include <filesystem>
#include <optional>

#include "commands/command_output.h"
#include "commands/messages.h"
#include "files/file_output.h"
#include "statement/encoded_lines.h"

namespace tariff {

inline constexpr const char* no_school_text = "Задайте школу!";
inline constexpr const char* no_teacher_text = "Задайте дані вчителя!";

inline constexpr const char* try_again_text = " Усуньте причину і натисніть кнопку ще раз.";

// Another writer held the file's lock for the whole wait; `file` as the
// command names it elsewhere.
std::string lock_held_text(const std::string& file);

// A file that could not be written: names the file, or the data folder when
// that is what is missing, and the reason; a held lock says so alone.
Message write_failure_message(const std::filesystem::path& file, const WriteFailure& failure);

// A text that the file's code page cannot carry: names the character and the box.
Message unencodable_message(const Unencodable& unencodable, BoxOf box_of);

// A number too large to compute the teacher's figures with: names the box.
Message out_of_range_message(Field field, BoxOf box_of);

// A school name that cannot be part of the file's name, or nothing.
std::optional<Message> school_name_message(std::string_view school, BoxOf box_of);

// The same, and a school whose longest file could not exist in the data
// folder: what every command that writes or reads the school's files asks
// before it touches one, so that nothing is half-written.
std::optional<Message> school_files_message(std::string_view school, const CommandOutput& out);

}  // namespace tariff
