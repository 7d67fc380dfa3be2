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
    // The bytes read so far: how many, and a digest that tells two files of
    // the same bytes, to be compared whole before they are taken for one.
    std::uint64_t bytes_read() const { return next_; }
    std::uint64_t digest() const { return digest_; }

protected:
    int_type underflow() override;

private:
    const LockedFile& file_;
    std::array<char, std::size_t{64} * 1024> buffer_{};
    std::uint64_t next_ = 0;  // where the next read starts
    std::uint64_t digest_ = 14695981039346656037ULL;
    std::optional<WriteFailure> failure_;
};

}  // namespace tariff
