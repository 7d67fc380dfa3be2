#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tariff {

// Every file the program names after a school, one row each. The longest of
// them decides how long a school's name may be, so a file added later is a
// row here and the limit follows.
enum class SchoolFile { Statement, Sheet, ListDocument, ListSheet, ListWorkbook };

struct SchoolFileName {
    SchoolFile file;
    std::string_view before;  // the name up to the school
    std::string_view after;   // after the school: the extension
    bool numbered_copies;     // kept whole as "… (копія N)" before the extension
};

inline constexpr std::array<SchoolFileName, 5> school_file_names{{
    {SchoolFile::Statement, "Тарифікація ", ".txt", true},
    {SchoolFile::Sheet, "Тарифікація ", ".csv", false},
    {SchoolFile::ListDocument, "Тарифікаційний список ", ".html", false},
    {SchoolFile::ListSheet, "Тарифікаційний список ", ".csv", false},
    {SchoolFile::ListWorkbook, "Тарифікаційний список ", ".xlsx", false},
}};

// a folder can hardly hold more copies of one list
inline constexpr int most_copies = 100000;

// What a numbered copy adds before the extension: " (копія N)".
std::string copy_mark(int n);

std::filesystem::path school_file_path(const std::filesystem::path& folder, std::string_view school, SchoolFile file);

// A school whose longest file could not exist: the name is longer than a file
// system keeps (255 bytes of UTF-8 on POSIX, 255 UTF-16 units on Windows), or,
// on Windows, where the program has no long-path manifest, its whole path
// longer than MAX_PATH allows. Lengths are in the system's own units.
struct LongSchoolName {
    std::string longest;          // that file's name (its whole path when the path is the limit), as UTF-8
    std::size_t length = 0;       // its length
    std::size_t limit = 0;        // the most the system takes
    bool whole_path = false;      // the limit is the path's, not the name's
    std::size_t school_most = 0;  // the longest school name that fits; 0 when none does
};

std::optional<LongSchoolName> long_school_name(const std::filesystem::path& folder, std::string_view school);

// The refusal for the operator: the box named as `box`, the limit in words.
std::string long_school_name_text(const LongSchoolName& long_name, std::string_view box);

}  // namespace tariff
