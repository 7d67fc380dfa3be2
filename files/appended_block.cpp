#include "files/appended_block.h"

#include <fstream>

#include "files/whole_append.h"

namespace tariff {

BlockState block_state(const AppendedBlock& block) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(block.file, ec);
    if (ec) return BlockState::Missing;
    if (size != block.length_before + block.bytes.size()) return BlockState::Changed;
    std::ifstream in(block.file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(block.length_before));
    std::string tail(block.bytes.size(), '\0');
    if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return BlockState::Missing;
    return tail == block.bytes ? BlockState::AsWritten : BlockState::Changed;
}

std::optional<WriteFailure> take_back_block(const AppendedBlock& block, Flush flush) { return cut_back(block, flush); }

}  // namespace tariff
