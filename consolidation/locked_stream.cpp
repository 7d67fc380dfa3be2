#include "consolidation/locked_stream.h"

#include <cstring>
#include <variant>

namespace tariff {

LockedFileBuffer::int_type LockedFileBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (failure_) return traits_type::eof();
    auto read = file_.read_at(next_, buffer_);
    if (auto* failed = std::get_if<WriteFailure>(&read)) {
        failure_ = std::move(*failed);
        return traits_type::eof();
    }
    const std::size_t n = std::get<std::size_t>(read);
    if (n == 0) return traits_type::eof();
    next_ += n;
    // eight bytes a step: two files alike are compared byte for byte anyway
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, buffer_.data() + i, 8);
        digest_ = (digest_ ^ word) * 1099511628211ULL;
        digest_ ^= digest_ >> 29;
    }
    for (; i < n; ++i) digest_ = (digest_ ^ static_cast<unsigned char>(buffer_[i])) * 1099511628211ULL;
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(buffer_[0]);
}

}  // namespace tariff
