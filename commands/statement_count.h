#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "files/file_output.h"

namespace tariff {

// The statement as a line under the form tells it: the teacher blocks after
// its last title block, and whether a summary block follows that title.
struct StatementCount {
    std::size_t teachers = 0;
    bool summary = false;

    bool operator==(const StatementCount&) const = default;
};

// Reads the file a block at a time; nothing when it is missing or this
// program could not have written it.
std::optional<StatementCount> count_statement(const std::filesystem::path& file);

// Counts a statement after each command without reading a season's list again
// after every teacher: an append right at the end of the file as last counted
// adds one teacher; anything else is read anew.
class StatementCounter {
public:
    std::optional<StatementCount> after_append(const AppendedBlock& block);
    std::optional<StatementCount> read(const std::filesystem::path& file);
    // create-new started the file with its title alone
    StatementCount started(const std::filesystem::path& file);
    // The count the last of them gave, of the file it counted.
    const std::optional<StatementCount>& last() const { return count_; }

private:
    std::filesystem::path file_;
    std::uint64_t size_ = 0;
    std::optional<StatementCount> count_;
};

}  // namespace tariff
