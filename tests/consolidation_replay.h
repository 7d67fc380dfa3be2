#pragma once

#include <filesystem>
#include <string>

#include "encoding/path_text.h"
#include "replay/json_line.h"

namespace tariff::testing {

// A replay that adds a teacher of "Школа Північна" in `first`, another of
// "Школа Південна" in `second` (through "Папка даних…"), and then runs
// "Файл → Зведення шкіл…" answered with both folders, the district's table
// going into `first`. Each window program must leave the same two files.
inline std::string two_schools_consolidation(const std::filesystem::path& first, const std::filesystem::path& second) {
    const std::string a = json_quote(path_to_utf8(first)), b = json_quote(path_to_utf8(second));
    return "{\"set\": \"Text1\", \"text\": \"Школа Північна\"}\n"
           "{\"set\": \"Text2\", \"text\": \"Іваненко Іван\"}\n{\"click\": \"Command2\"}\n"
           "{\"menu\": \"mnuDataFolder\"}\n{\"answer\": {\"folder\": " +
           b +
           "}}\n"
           "{\"set\": \"Text1\", \"text\": \"Школа Південна\"}\n"
           "{\"set\": \"Text2\", \"text\": \"Петренко Петро\"}\n{\"click\": \"Command2\"}\n"
           "{\"menu\": \"mnuConsolidate\"}\n{\"answer\": {\"folders\": [" +
           a + ", " + b + "]}}\n";
}

// The last message the replay prints: the table written, both schools in it.
inline constexpr const char* two_schools_written = "закладів освіти 2, враховано в підсумку 2.\"}\n";

}  // namespace tariff::testing
