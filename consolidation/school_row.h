#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "consolidation/school_files.h"
#include "files/locked_file.h"
#include "official_list/kopecks.h"
#include "statement/statement_reader.h"
#include "teacher/categories.h"

namespace tariff {

// What a school's file is, as far as the district's table takes it.
enum class FileState : std::uint8_t {
    Summed,        // whole, a summary after its last teacher
    NoSummary,     // whole, no summary after its last teacher
    NoTeachers,    // whole, no teacher after its last title
    TornTail,      // ends inside a line or a block, as a cut-off write leaves it: its whole blocks counted
    NotStatement,  // a line this program could not have written, or a figure the list cannot sum: counted nowhere
    Duplicate,     // the file of a row before it (another path to it, or the same bytes): counted there only
    Busy,          // another writer held its lock for the whole wait: counted nowhere
    Unreadable,    // not opened or not read (missing, a link, a FIFO, a read failure): counted nowhere
};

// "інша" after the five categories: a category text none of them has.
inline constexpr std::size_t other_category = categories.size();

// One school's row of the district's table: its teachers after the last
// title block, counted, and its list's totals as the list itself sums them.
struct SchoolRow {
    std::string school;  // from the file's name
    std::filesystem::path file;
    FileState state = FileState::NoTeachers;
    std::optional<StatementError> error;  // where a torn tail or a foreign line stands
    std::string reason;                   // why the file was not read, or why its list cannot be summed
    std::vector<std::string> edited;      // teachers whose blocks do not compose again to their bytes
    std::size_t blocks = 0;               // teacher blocks
    // persons (person_name), each counted once, in the category and title of her first block
    std::size_t teachers = 0;
    std::array<std::size_t, other_category + 1> categories{};
    std::size_t senior = 0;               // "старший вчитель"
    std::vector<Hundredths> list_totals;  // the list's "Разом", column by column
    Hundredths post_raises = 0;           // the raises of its posts' own rates, which the list has no column for

    // What tells the same statement met in two places: the file itself, or its bytes.
    std::optional<FileIdentity> identity;
    std::uint64_t size = 0;
    std::uint64_t digest = 0;
    std::filesystem::path same_as;  // a duplicate's row counted in its place
    bool same_file = false;         // a duplicate that is that very file, not a copy of its bytes
    // On the first counted row of a school's name: the other counted files
    // under the same name, whose lists differ (two schools, or two versions).
    std::vector<std::filesystem::path> namesakes;

    bool counted() const { return state < FileState::NotStatement; }
};

// Reads the statement under the lock that readers share, one block held at a time.
SchoolRow read_school(const SchoolFile& file);

}  // namespace tariff
