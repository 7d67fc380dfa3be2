#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "files/file_output.h"

namespace tariff {

// What starting a statement anew came to.
struct RestartResult {
    std::optional<WriteFailure> failure;  // the files are as they were, unless `put_back_failed`
    std::filesystem::path failed_file;
    std::optional<std::filesystem::path> copy;  // where the previous list is kept
    bool put_back_failed = false;               // the statement could not be given its bytes back
};

// Starts the statement anew with the title block under its lock. A statement
// that holds a teacher block is first kept whole in a numbered copy. The title
// is renamed over the statement whole (`LockedFile::replace`), with the
// statement's mode, owner and group (its permissions, attributes and creation
// time on Windows). The spreadsheet beside it is derived from the statement,
// so it is left alone.
RestartResult restart_statement(const std::filesystem::path& statement, std::string_view title,
                                Flush flush = Flush::ToDisk);

}  // namespace tariff
