#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_output.h"

namespace tariff {

// A torn tail found before an append: the whole file as it was is kept in a
// numbered copy, and the tail is cut from the statement.
struct HealedTail {
    std::filesystem::path copy;
    std::string teacher;  // the last "Вчитель: " name of the torn part, UTF-8; empty when none
};

struct AppendPlan {
    std::string_view bytes;
    std::string_view opening;  // goes first when the file is new or empty
    bool heals_torn_tail = false;
    Flush flush = Flush::ToDisk;
};

// What one append came to: the block in the file, or a failure after which
// the file was cut back to its length before the block; or, when cutting back
// failed too, a failure with the block perhaps in the file.
struct AppendResult {
    std::optional<AppendedBlock> block;
    std::optional<WriteFailure> failure;
    std::optional<WriteFailure> cut_back_failure;
    std::optional<HealedTail> healed;
    bool found_empty = false;  // the file was there with no byte in it
};

// Appends the bytes all or nothing, under the file's lock from the first look
// to the last byte; the first append of a run in a folder removes the stale
// temporary files there. `uncertain` remembers a block whose cut-back failed: when
// the same bytes come again and the file still ends with them where they
// went, they count as written instead of going in twice.
AppendResult append_whole(const std::filesystem::path& file, const AppendPlan& plan,
                          std::optional<AppendedBlock>* uncertain = nullptr);

// Makes the bytes to append from the whole file as it stands under the lock.
using ComposedFromFile = std::function<std::string(std::string_view file)>;

// Appends as above the bytes that `compose` makes, under the lock, from the
// file as it then stands (a torn tail already cut): a block that must agree
// with those before it, whatever another writer did before the lock.
AppendResult append_composed(const std::filesystem::path& file, const AppendPlan& plan,
                             const ComposedFromFile& compose);

// Cuts a block back out of its file (removes a file the block created), under
// the lock and only when the file still ends with it where it was written.
std::optional<WriteFailure> cut_back(const AppendedBlock& block, Flush flush = Flush::ToDisk);

// The reason given when the file no longer ends with the block.
inline constexpr const char* changed_by_another =
    "після запису файл змінила інша програма чи інше вікно, тож блок не прибрано";

}  // namespace tariff
