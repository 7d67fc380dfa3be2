/*
 * Writes, shortens and deletes files through the system's own calls, with a Windows and a POSIX
 * set of internal functions under the same names. The exported functions at the end choose the
 * mode and pass the outcome on. An append runs through write_file, which puts the opening first if
 * the file is empty and reports where the bytes ended; append_block derives the earlier length
 * from that, a length cut_file can take. System errors are turned into a readable reason right
 * where they occur, before another call can replace the code.
 */
#include "statement/file_output.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tariff {

namespace {

// What one write of a file came to.
struct Written {
    std::optional<WriteFailure> failure;
    // Stays 0 when the length could not be read, and on Windows also when the file is replaced
    // rather than appended to.
    std::uint64_t end = 0;  // the file's length right after the bytes
    bool opening = false;   // the opening went before them
};

#ifdef _WIN32

// Windows reports a folder in the file's place as plain access denied, so only a look at the path
// tells the two apart. The code comes in by value, since that look may itself change the last
// error.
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

// Sharing the file for reading only keeps every other writer out while it is
// open, so its size cannot change between looking and writing.
Written write_file(const std::filesystem::path& file, std::string_view bytes, bool append, Flush flush,
                   std::string_view opening = {}) {
    // Append access without general write access makes every write land at the end of the file;
    // reading attributes is needed for GetFileSizeEx. OPEN_ALWAYS keeps what is there,
    // CREATE_ALWAYS empties it, and both create a missing file.
    HANDLE h =
        CreateFileW(file.c_str(), append ? FILE_APPEND_DATA | FILE_READ_ATTRIBUTES : GENERIC_WRITE, FILE_SHARE_READ,
                    nullptr, append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {WriteFailure{reason_of(GetLastError(), file)}};
    Written result;
    LARGE_INTEGER size{};
    std::string with_opening;
    // If the size cannot be read, the file counts as not empty and gets no opening. The joined
    // string is declared outside this block because bytes goes on pointing into it.
    if (!opening.empty() && GetFileSizeEx(h, &size) && size.QuadPart == 0) {
        with_opening = std::string(opening) + std::string(bytes);
        bytes = with_opening;
        result.opening = true;
    }
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written != bytes.size())
        result.failure = WriteFailure{reason_of(GetLastError(), file)};
    else if (flush == Flush::ToDisk && !FlushFileBuffers(h))
        result.failure = WriteFailure{reason_of(GetLastError(), file)};
    // Read before the handle closes, while other writers are still kept out, so the length is
    // exactly the end of these bytes.
    if (!result.failure && append && GetFileSizeEx(h, &size)) result.end = static_cast<std::uint64_t>(size.QuadPart);
    // A failed close counts too, but an earlier failure keeps its own reason.
    if (!CloseHandle(h) && !result.failure) result.failure = WriteFailure{reason_of(GetLastError(), file)};
    return result;
}

// A missing file is a failure here and is not created. A length beyond the end would extend the
// file instead of cutting it.
std::optional<WriteFailure> truncate_file(const std::filesystem::path& file, std::uint64_t length, Flush flush) {
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) return WriteFailure{reason_of(GetLastError(), file)};
    std::optional<WriteFailure> failure;
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(length);
    // SetEndOfFile cuts at the current position, so the pointer has to be moved first.
    if (!SetFilePointerEx(h, at, nullptr, FILE_BEGIN) || !SetEndOfFile(h) ||
        (flush == Flush::ToDisk && !FlushFileBuffers(h)))
        failure = WriteFailure{reason_of(GetLastError(), file)};
    if (!CloseHandle(h) && !failure) failure = WriteFailure{reason_of(GetLastError(), file)};
    return failure;
}

std::optional<WriteFailure> delete_file(const std::filesystem::path& file) {
    if (!DeleteFileW(file.c_str())) return WriteFailure{reason_of(GetLastError(), file)};
    return std::nullopt;
}

#else

// A write opens with O_CREAT, so ENOENT there points to a missing folder rather than a missing
// file, which is why it is worded that way.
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

// Holds an exclusive lock on the file while it lives; other instances of the
// program appending an opening wait for it.
class FileLock {
public:
    explicit FileLock(int fd) : fd_(fd) {
        // A signal can interrupt the wait for the lock; it then starts over.
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FileLock() { ::flock(fd_, LOCK_UN); }
    // A copy would release the lock when it is destroyed, while the first object still counts on
    // it.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    // Borrowed, not owned: the lock must end before write_file closes the descriptor.
    int fd_;
};

// A failed fstat counts as not empty, so no opening is added on a guess.
bool empty_file(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_size == 0;
}

Written write_file(const std::filesystem::path& file, std::string_view bytes, bool append, Flush flush,
                   std::string_view opening = {}) {
    // O_APPEND moves to the current end at each write, so other writers' bytes are not
    // overwritten; O_TRUNC empties the file on opening.
    const int mode = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(file.c_str(), mode, 0666);
    if (fd < 0) return {WriteFailure{reason_of(errno)}};
    Written result;
    {
        // Taken only when there is an opening. Looking for an empty file and writing happen under
        // one lock, otherwise two instances could both find it empty and both write the opening.
        // The enclosing block releases it before the flush and the close.
        std::optional<FileLock> lock;
        std::string with_opening;
        if (!opening.empty()) {
            lock.emplace(fd);
            if (empty_file(fd)) {
                with_opening = std::string(opening) + std::string(bytes);
                bytes = with_opening;
                result.opening = true;
            }
        }
        // The length to return to if the write breaks off; a negative value means it is unknown
        // and nothing is cut back.
        const off_t start = ::lseek(fd, 0, SEEK_END);
        // one write keeps a block whole against other writers; a short write
        // (the disk ran full) is finished so that the reason gets reported
        std::size_t done = 0;
        // If 60 of 100 bytes go out, the next round offers the remaining 40. An empty text makes
        // no write at all.
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            // A write that returns 0 sets no errno, so a full disk is given as the reason.
            if (n <= 0) {
                result.failure = WriteFailure{reason_of(n < 0 ? errno : ENOSPC)};
                // take back a torn part, so the file holds whole blocks only
                if (done > 0 && start >= 0 && ::ftruncate(fd, start) != 0) {
                    // the write's own reason is the one to report
                }
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        // with O_APPEND the offset is the end of this write, whatever others appended since
        if (const off_t end = ::lseek(fd, 0, SEEK_CUR); end >= 0) result.end = static_cast<std::uint64_t>(end);
    }
    if (!result.failure && flush == Flush::ToDisk && ::fsync(fd) != 0) result.failure = WriteFailure{reason_of(errno)};
    if (::close(fd) != 0 && !result.failure) result.failure = WriteFailure{reason_of(errno)};
    return result;
}

// Opens without O_CREAT, so a missing file is a failure, as on Windows.
std::optional<WriteFailure> truncate_file(const std::filesystem::path& file, std::uint64_t length, Flush flush) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return WriteFailure{reason_of(errno)};
    std::optional<WriteFailure> failure;
    if (::ftruncate(fd, static_cast<off_t>(length)) != 0 || (flush == Flush::ToDisk && ::fsync(fd) != 0))
        failure = WriteFailure{reason_of(errno)};
    if (::close(fd) != 0 && !failure) failure = WriteFailure{reason_of(errno)};
    return failure;
}

std::optional<WriteFailure> delete_file(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) != 0) return WriteFailure{reason_of(errno)};
    return std::nullopt;
}

#endif

}  // namespace

std::optional<WriteFailure> append_to_file(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    return write_file(file, bytes, true, flush).failure;
}

std::optional<WriteFailure> replace_file(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    return write_file(file, bytes, false, flush).failure;
}

std::variant<AppendedBlock, WriteFailure> append_block(const std::filesystem::path& file, std::string_view bytes,
                                                       Flush flush, std::string_view opening) {
    std::error_code ec;
    // Must be asked before the write, which creates a missing file. An existing empty file still
    // gets the opening but does not count as new.
    const bool existed = std::filesystem::exists(file, ec);
    Written written = write_file(file, bytes, true, flush, opening);
    if (written.failure) return std::move(*written.failure);
    // The bytes kept include the opening if it was written, so they match all that this append
    // added.
    AppendedBlock block{file, 0, written.opening ? std::string(opening) + std::string(bytes) : std::string(bytes),
                        !existed};
    // With an end of 1200 and 200 bytes added, the file held 1000 before. An unread end of 0 would
    // wrap around in unsigned subtraction, so it gives 0 instead.
    block.length_before = written.end >= block.bytes.size() ? written.end - block.bytes.size() : 0;
    return block;
}

std::optional<WriteFailure> cut_file(const std::filesystem::path& file, std::uint64_t length, Flush flush) {
    return truncate_file(file, length, flush);
}

std::optional<WriteFailure> remove_file(const std::filesystem::path& file) { return delete_file(file); }

}  // namespace tariff
