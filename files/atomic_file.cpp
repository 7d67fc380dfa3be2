#include "files/atomic_file.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>

#include "files/locked_file.h"
#include "files/system_reason.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tariff {

namespace {

// A name of its own beside the file: the process, a clock and a count.
std::filesystem::path temporary_beside(const std::filesystem::path& file) {
    static std::atomic<unsigned> count{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path temporary = file;
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const long process = static_cast<long>(getpid());
#endif
    temporary += "." + std::to_string(process) + "-" + std::to_string(now) + "-" + std::to_string(count++) + ".new";
    return temporary;
}

std::optional<WriteFailure> refuse_symlink(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return WriteFailure{symlink_in_place};
    if (std::filesystem::is_directory(file, ec)) return WriteFailure{folder_in_place};
    return std::nullopt;
}

#ifdef _WIN32
std::optional<WriteFailure> write_new(const std::filesystem::path& temporary, std::string_view bytes) {
    HANDLE h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return WriteFailure{system_reason(GetLastError(), temporary)};
    DWORD written = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size() && FlushFileBuffers(h);
    const unsigned long code = GetLastError();
    CloseHandle(h);
    if (!ok) return WriteFailure{system_reason(code, temporary)};
    return std::nullopt;
}

std::optional<WriteFailure> put_in_place(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::nullopt;
    return WriteFailure{system_reason(GetLastError(), file)};
}
#else
std::optional<WriteFailure> write_new(const std::filesystem::path& temporary, std::string_view bytes) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return WriteFailure{system_reason(errno)};
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            ::close(fd);
            return WriteFailure{system_reason(code)};
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return WriteFailure{system_reason(code)};
    }
    if (::close(fd) != 0) return WriteFailure{system_reason(errno)};
    return std::nullopt;
}

std::optional<WriteFailure> put_in_place(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    if (::rename(temporary.c_str(), file.c_str()) != 0) return WriteFailure{system_reason(errno)};
    return std::nullopt;
}
#endif

}  // namespace

std::optional<WriteFailure> write_file_atomically(const std::filesystem::path& file, std::string_view bytes) {
    if (auto refused = refuse_symlink(file)) return refused;
    const std::filesystem::path temporary = temporary_beside(file);
    std::optional<WriteFailure> failure = write_new(temporary, bytes);
    if (!failure) failure = put_in_place(temporary, file);
    std::error_code ec;
    if (failure) {
        std::filesystem::remove(temporary, ec);
        return failure;
    }
    return sync_folder(file.parent_path());
}

}  // namespace tariff
