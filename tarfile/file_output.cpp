#include "tarfile/file_output.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tar {

namespace {

#ifdef _WIN32

std::string reason_of(DWORD code, const std::filesystem::path& file) {
    std::error_code ec;
    if (code == ERROR_ACCESS_DENIED && std::filesystem::is_directory(file, ec)) return "на місці файлу стоїть папка";
    switch (code) {
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND: return "немає такої папки";
        case ERROR_ACCESS_DENIED: return "немає дозволу на запис";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return "файл відкрито іншою програмою";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return "диск заповнено";
        case ERROR_WRITE_PROTECT: return "диск захищено від запису";
        default: return "системна помилка " + std::to_string(code);
    }
}

std::optional<WriteFailure> write_file(const std::filesystem::path& file, std::string_view bytes, bool append,
                                       Flush flush) {
    HANDLE h = CreateFileW(file.c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                           append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return WriteFailure{reason_of(GetLastError(), file)};
    std::optional<WriteFailure> failure;
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        failure = WriteFailure{reason_of(GetLastError(), file)};
    else if (flush == Flush::ToDisk && !FlushFileBuffers(h))
        failure = WriteFailure{reason_of(GetLastError(), file)};
    if (!CloseHandle(h) && !failure) failure = WriteFailure{reason_of(GetLastError(), file)};
    return failure;
}

#else

std::string reason_of(int code) {
    switch (code) {
        case ENOENT: return "немає такої папки";
        case ENOTDIR: return "частина шляху не є папкою";
        case EISDIR: return "на місці файлу стоїть папка";
        case EACCES:
        case EPERM: return "немає дозволу на запис";
        case ENOSPC:
        case EDQUOT: return "диск заповнено";
        case EROFS: return "диск лише для читання";
        case ENAMETOOLONG: return "задовга назва файлу";
        default: return std::strerror(code);
    }
}

std::optional<WriteFailure> write_file(const std::filesystem::path& file, std::string_view bytes, bool append,
                                       Flush flush) {
    const int mode = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(file.c_str(), mode, 0666);
    if (fd < 0) return WriteFailure{reason_of(errno)};
    const off_t start = ::lseek(fd, 0, SEEK_END);
    std::optional<WriteFailure> failure;
    // one write keeps a block whole against other writers; a short write
    // (the disk ran full) is finished so that the reason gets reported
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = WriteFailure{reason_of(n < 0 ? errno : ENOSPC)};
            // take back a torn part, so the file holds whole blocks only
            if (done > 0 && start >= 0 && ::ftruncate(fd, start) != 0) {
                // the write's own reason is the one to report
            }
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!failure && flush == Flush::ToDisk && ::fsync(fd) != 0) failure = WriteFailure{reason_of(errno)};
    if (::close(fd) != 0 && !failure) failure = WriteFailure{reason_of(errno)};
    return failure;
}

#endif

}  // namespace

std::optional<WriteFailure> append_to_file(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    return write_file(file, bytes, true, flush);
}

std::optional<WriteFailure> replace_file(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    return write_file(file, bytes, false, flush);
}

}  // namespace tar
