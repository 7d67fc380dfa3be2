#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>

#include "files/locked_file.h"

namespace tariff {

// The bytes of a locked file as a stream, read a buffer at a time, so that a
// reader of a large file holds no more of it than that.
class LockedFileBuffer : public std::streambuf {
public:
    explicit LockedFileBuffer(const LockedFile& file) : file_(file) {}

    // Why a read failed; the stream then ends early.
    const std::optional<WriteFailure>& failure() const { return failure_; }

protected:
    int_type underflow() override;

private:
    const LockedFile& file_;
    std::array<char, std::size_t{64} * 1024> buffer_{};
    std::uint64_t next_ = 0;  // where the next read starts
    std::optional<WriteFailure> failure_;
};

}  // namespace tariff
