#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tariff {

enum class Flush { ToDisk, No };

// Why a file could not be written, in the operator's words.
struct WriteFailure {
    std::string reason;
    bool busy = false;  // another writer held the file's lock for the whole wait: nothing was done
    // the file has a line this program could not have written (the reason
    // names it): nothing was done, nothing moved or copied
    bool foreign = false;
};

// Appends the bytes at the end of the file (created when missing) under its
// lock, flushes them to the disk and closes the file; a write, flush or close
// that fails cuts the file back, so that a command leaves all of its lines or none.
std::optional<WriteFailure> append_to_file(const std::filesystem::path& file, std::string_view bytes,
                                           Flush flush = Flush::ToDisk);

// Bytes that an append left at the end of a file, as far as taking them back needs.
struct AppendedBlock {
    std::filesystem::path file;
    std::uint64_t length_before = 0;  // the file's length before them
    std::string bytes;                // as written, an opening included
    bool created = false;             // the file did not exist before them
};

// Appends as append_to_file does and says where the bytes went. The opening
// (a byte-order mark and a header) goes before them in the same write when the
// file is new or empty; writers of one file take turns to look and write.
std::variant<AppendedBlock, WriteFailure> append_block(const std::filesystem::path& file, std::string_view bytes,
                                                       Flush flush = Flush::ToDisk, std::string_view opening = {});

// Cuts the file back to its first `length` bytes and flushes it to the disk.
std::optional<WriteFailure> cut_file(const std::filesystem::path& file, std::uint64_t length,
                                     Flush flush = Flush::ToDisk);

std::optional<WriteFailure> remove_file(const std::filesystem::path& file);

}  // namespace tariff
