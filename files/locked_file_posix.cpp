#ifndef _WIN32

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "files/locked_file.h"
#include "files/system_reason.h"
#include "files/temporary_file.h"

namespace tariff {

namespace {

// Non-blocking, so that a FIFO or a device in the file's place cannot hang the
// open; never through a symlink in the last component.
constexpr int open_flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr int read_flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// a writer that keeps replacing the file under its name is given up on
constexpr int open_attempts = 100;

constexpr std::chrono::milliseconds lock_poll{25};

WriteFailure failure(int code, bool reading = false) {
    return WriteFailure{reading ? read_reason(code) : system_reason(code)};
}

// Why the open failed: open(2) says ENXIO for a socket as for a device
// without a driver, and ELOOP or EMLINK for a symlink.
std::string open_reason(const std::filesystem::path& file, int code, bool reading) {
    struct stat st {};
    if (code == ENXIO && ::lstat(file.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return socket_in_place;
    if (code == EMLINK) code = ELOOP;
    return reading ? read_reason(code) : system_reason(code);
}

void drop_nonblocking(int fd) {
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

}  // namespace

std::optional<WriteFailure> sync_folder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure(errno);
    std::optional<WriteFailure> result;
    if (::fsync(fd) != 0 && errno != EINVAL) result = failure(errno);
    ::close(fd);
    return result;
}

std::variant<LockedFile, WriteFailure> LockedFile::open(const std::filesystem::path& file, IfMissing if_missing,
                                                        Flush flush) {
    for (int attempt = 0; attempt < open_attempts; ++attempt) {
        bool created = false;
        int fd = ::open(file.c_str(), open_flags);
        if (fd < 0 && errno == ENOENT && if_missing == IfMissing::Create) {
            fd = ::open(file.c_str(), open_flags | O_CREAT | O_EXCL, 0666);
            if (fd < 0 && errno == EEXIST) continue;
            created = fd >= 0;
        }
        if (fd < 0) return WriteFailure{open_reason(file, errno, false)};
        LockedFile opened(file, fd, created);
        drop_nonblocking(fd);
        if (auto refused = opened.refusal()) return WriteFailure{std::move(*refused)};
        if (auto failed = opened.lock()) return std::move(*failed);
        // a rename may have put another file under the name while this one waited
        if (!opened.still_named()) continue;
        if (auto refused = opened.refusal()) return WriteFailure{std::move(*refused)};
        if (created && flush == Flush::ToDisk)
            if (auto failed = sync_folder(file.parent_path())) {
                opened.remove();
                return std::move(*failed);
            }
        return opened;
    }
    return WriteFailure{constantly_replaced};
}

std::variant<LockedFile, ReadFailure> LockedFile::open_to_read(const std::filesystem::path& file, ReadLock lock) {
    for (int attempt = 0; attempt < open_attempts; ++attempt) {
        const int fd = ::open(file.c_str(), read_flags);
        if (fd < 0) return ReadFailure{open_reason(file, errno, true), errno == ENOENT};
        LockedFile opened(file, fd, false, true);
        drop_nonblocking(fd);
        if (auto refused = opened.refusal()) return ReadFailure{std::move(*refused)};
        if (lock == ReadLock::HeldByCaller) return opened;
        if (auto failed = opened.lock()) return ReadFailure{std::move(failed->reason), false, failed->busy};
        // a writer may have renamed new bytes over the name while this reader waited
        if (!opened.still_named()) continue;
        if (auto refused = opened.refusal()) return ReadFailure{std::move(*refused)};
        return opened;
    }
    return ReadFailure{constantly_replaced};
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : file_(std::move(other.file_)), handle_(other.handle_), created_(other.created_), reading_(other.reading_) {
    other.handle_ = -1;
}

LockedFile::~LockedFile() { drop(); }

void LockedFile::drop() {
    // a reader lets the writers in as soon as it has read, before its close
    if (handle_ >= 0 && reading_) ::flock(handle_, LOCK_UN);
    if (handle_ >= 0) ::close(handle_);
    handle_ = -1;
}

std::optional<std::string> LockedFile::refusal() const {
    struct stat st {};
    if (::fstat(handle_, &st) != 0) return failure(errno, reading_).reason;
    if (S_ISFIFO(st.st_mode)) return fifo_in_place;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return device_in_place;
    if (S_ISSOCK(st.st_mode)) return socket_in_place;
    if (S_ISDIR(st.st_mode)) return folder_in_place;
    if (!S_ISREG(st.st_mode)) return device_in_place;
    if (st.st_nlink > 1) return reading_ ? hard_link_read_in_place : hard_link_in_place;
    return std::nullopt;
}

// Polled, never blocking: a lock held without end must not freeze the window.
std::optional<WriteFailure> LockedFile::lock() {
    const auto deadline = std::chrono::steady_clock::now() + lock_wait;
    while (::flock(handle_, (reading_ ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return failure(errno, reading_);
        if (std::chrono::steady_clock::now() >= deadline) return WriteFailure{lock_held, true};
        std::this_thread::sleep_for(lock_poll);
    }
    return std::nullopt;
}

bool LockedFile::still_named() const {
    struct stat named {
    }, held{};
    return ::lstat(file_.c_str(), &named) == 0 && ::fstat(handle_, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

std::variant<std::uint64_t, WriteFailure> LockedFile::size() const {
    struct stat st {};
    if (::fstat(handle_, &st) != 0) return failure(errno, reading_);
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<FileIdentity> LockedFile::identity() const {
    struct stat st {};
    if (::fstat(handle_, &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::variant<std::string, WriteFailure> LockedFile::read_from(std::uint64_t from) const {
    auto end = size();
    if (auto* failed = std::get_if<WriteFailure>(&end)) return std::move(*failed);
    const std::uint64_t to = std::get<std::uint64_t>(end);
    std::string bytes(to > from ? to - from : 0, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::pread(handle_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(from + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(errno, reading_);
        if (n == 0) {
            bytes.resize(done);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::variant<std::size_t, WriteFailure> LockedFile::read_at(std::uint64_t at, std::span<char> into) const {
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t n = ::pread(handle_, into.data() + done, into.size() - done, static_cast<off_t>(at + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(errno, reading_);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::optional<WriteFailure> LockedFile::append(std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(handle_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failure(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

std::optional<WriteFailure> LockedFile::cut(std::uint64_t length) {
    while (::ftruncate(handle_, static_cast<off_t>(length)) != 0)
        if (errno != EINTR) return failure(errno);
    return std::nullopt;
}

std::optional<WriteFailure> LockedFile::sync() {
    if (::fsync(handle_) != 0) return failure(errno);
    return std::nullopt;
}

std::optional<WriteFailure> LockedFile::replace(std::string_view bytes, Flush flush) {
    auto written = write_temporary(file_.parent_path(), bytes, file_, flush);
    if (auto* failure = std::get_if<WriteFailure>(&written)) return std::move(*failure);
    return rename_over(std::get<std::filesystem::path>(written), file_);
}

std::optional<WriteFailure> LockedFile::remove() {
    if (::unlink(file_.c_str()) != 0) return failure(errno);
    return std::nullopt;
}

std::optional<WriteFailure> LockedFile::close() {
    const int fd = handle_;
    handle_ = -1;
    if (::close(fd) != 0) return failure(errno);
    return std::nullopt;
}

}  // namespace tariff

#endif
