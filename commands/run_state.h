#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "pay/running_totals.h"

namespace tariff {

// A teacher block as the run knows it: a digest of its bytes in the file.
inline std::size_t block_digest(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// What a window has gathered since it opened: the running totals and whether
// a file has been named in this run, which the summary needs.
struct RunState {
    TotalTexts totals = zero_totals();
    bool file_named = false;
    // Per statement the run has written or read (by its name: the window's
    // run is the same whichever folder it is given), the teacher blocks after
    // its last title as the run knows them, in the file's order: those it
    // found there before its first add, those it added, those a continue
    // read. A summary that finds others does not write totals they
    // contradict; one for a statement the run never touched writes its totals.
    std::map<std::filesystem::path, std::vector<std::size_t>> blocks;

    std::vector<std::size_t>& blocks_of(const std::filesystem::path& statement) { return blocks[statement.filename()]; }
    const std::vector<std::size_t>& blocks_of(const std::filesystem::path& statement) const {
        static const std::vector<std::size_t> none;
        const auto found = blocks.find(statement.filename());
        return found == blocks.end() ? none : found->second;
    }
    bool knows(const std::filesystem::path& statement) const { return blocks.contains(statement.filename()); }

    bool operator==(const RunState&) const = default;
};

}  // namespace tariff
