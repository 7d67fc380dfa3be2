#pragma once

#include <span>
#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace tariff {

// Every key the program reads from a settings file, the grid's dated
// "first_rank." lines apart; a key of another version stays as it is, untold.
std::span<const std::string_view> known_setting_keys();

// Whether the program reads a line of this key (a "first_rank." line of any date included).
bool known_setting_key(std::string_view key);

// What one file says in two minds or in a near miss, told in `problems`
// naming the file as `file_name`: a key set again with another value (the
// last good line counts, and the text says which), a known key written in
// other capitals, and "first_rank" without the date it holds from. Lines that
// do not read at all are told where they are read.
void key_problems(const Settings& settings, const std::string& file_name, SettingsProblems& problems);

}  // namespace tariff
