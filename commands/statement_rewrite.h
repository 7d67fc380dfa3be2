#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "commands/messages.h"
#include "files/file_output.h"
#include "files/locked_file.h"

namespace tariff {

// Rewriting a whole file under its lock, as correcting a teacher and
// re-rating a list do: the numbered copy of the old bytes is made first, and
// a failure leaves the file as it was wherever that can be done.

std::string quoted_file(const std::filesystem::path& file);

// "Не вдалося переписати файл «…»: причина. Нічого не змінено."
Message rewrite_failed(const std::filesystem::path& file, const WriteFailure& failure);

// The rewrite failed and the old bytes could not be put back: they are in the copy.
Message stuck_message(const std::filesystem::path& file, const WriteFailure& failure,
                      const std::filesystem::path& copy);

// A file open under its lock with its bytes as read.
struct LockedBytes {
    std::optional<LockedFile> file;
    std::string bytes;
};

std::variant<LockedBytes, Message> open_locked(const std::filesystem::path& path, Flush flush);

// Writes the file anew. The new bytes may stand in its place although the
// write failed (the folder's flush comes after the rename): then the old
// bytes are put back, and `stuck` tells when even that failed. A file made
// from a statement names it as `derived_from`, whose permissions then bound
// its own (`write_derived_file`).
std::optional<WriteFailure> rewrite(LockedFile& locked, std::string_view bytes, std::string_view old, bool& stuck,
                                    const std::filesystem::path& derived_from = {});

}  // namespace tariff
