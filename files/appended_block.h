#pragma once

#include <optional>

#include "files/file_output.h"

namespace tariff {

enum class BlockState {
    AsWritten,  // the file ends with the block, right where it was written
    Missing,    // the file is gone or cannot be read
    Changed,    // another writer appended, or the file was started anew
};

BlockState block_state(const AppendedBlock& block);

// Cuts the file back to its length before the block, or removes it when the
// block created it, under the file's lock and only when the file still ends
// with the block there (looked at again under the lock).
std::optional<WriteFailure> take_back_block(const AppendedBlock& block, Flush flush = Flush::ToDisk);

}  // namespace tariff
