#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "files/read_file.h"
#include "files/system_reason.h"

namespace tariff {

namespace {

// Non-blocking, so that a FIFO or a device in the file's place cannot hang the
// open; never through a symlink in the last component.
constexpr int open_flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

ReadFailure failure(int code) { return ReadFailure{system_reason(code == EMLINK ? ELOOP : code), code == ENOENT}; }

std::optional<ReadFailure> refusal(const struct stat& st) {
    if (S_ISFIFO(st.st_mode)) return ReadFailure{fifo_in_place};
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return ReadFailure{device_in_place};
    if (S_ISSOCK(st.st_mode)) return ReadFailure{socket_in_place};
    if (S_ISDIR(st.st_mode)) return ReadFailure{folder_in_place};
    if (!S_ISREG(st.st_mode)) return ReadFailure{device_in_place};
    if (st.st_nlink > 1) return ReadFailure{hard_link_in_place};
    return std::nullopt;
}

std::variant<std::string, ReadFailure> read_open(int fd, ReadLimit limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return failure(errno);
    if (auto refused = refusal(st)) return std::move(*refused);
    if (static_cast<std::uint64_t>(st.st_size) > limit.bytes) return ReadFailure{too_large_text(limit)};
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // a byte more than the file holds, so that the read which finds its end
    // needs no larger buffer: the file is held once, never doubled
    std::string bytes(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        // a file that grows while it is read is read on, to the limit
        if (done == bytes.size()) {
            if (bytes.size() > limit.bytes) return ReadFailure{too_large_text(limit)};
            bytes.resize(bytes.size() + 65536);
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

std::variant<std::string, ReadFailure> read_regular_file(const std::filesystem::path& file, ReadLimit limit) {
    const int fd = ::open(file.c_str(), open_flags);
    if (fd < 0) return failure(errno);
    auto read = read_open(fd, limit);
    ::close(fd);
    return read;
}

}  // namespace tariff

#endif
