#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace tariff {

// The most a reader takes in, and how a refusal says it.
struct ReadLimit {
    std::uint64_t bytes;
    const char* words;  // "1 ГіБ"
};

// A school's statement of a thousand teachers is under a megabyte: a file of
// a gigabyte is not one, whatever it holds.
inline constexpr ReadLimit statement_limit{1ULL << 30, "1 ГіБ"};
// A settings file is a few dozen short lines.
inline constexpr ReadLimit settings_limit{1ULL << 20, "1 МіБ"};

// Why a file was not read, in the operator's words.
struct ReadFailure {
    std::string reason;
    bool missing = false;  // no file of that name
    bool busy = false;     // a writer held the file's lock for the whole wait
};

// "файл завеликий (понад 1 ГіБ)".
std::string too_large_text(ReadLimit limit);

// Whether a read takes the lock that readers share, or its caller already
// holds the file's lock (a rewrite looking at what it wrote).
enum class ReadLock { Shared, HeldByCaller };

// The whole of a regular file of its own, as the writes accept it, read
// under the lock that readers share (`LockedFile::open_to_read`): never
// through a symlink, never waiting on a FIFO or a device in its place, never
// more than the limit.
std::variant<std::string, ReadFailure> read_regular_file(const std::filesystem::path& file, ReadLimit limit,
                                                         ReadLock lock = ReadLock::Shared);

}  // namespace tariff
