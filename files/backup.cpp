#include "files/backup.h"

#include <cerrno>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "encoding/path_text.h"
#include "files/locked_file.h"
#include "files/system_reason.h"

namespace tariff {

namespace {

// a folder can hardly hold more copies of one list
constexpr int most_copies = 100000;

std::filesystem::path copy_name(const std::filesystem::path& file, int n) {
    return file.parent_path() / path_from_utf8(path_to_utf8(file.stem()) + " (копія " + std::to_string(n) + ")" +
                                               path_to_utf8(file.extension()));
}

enum class Made { New, Taken, Failed };

#ifdef _WIN32
using Handle = HANDLE;
#else
using Handle = int;
#endif

struct NewFile {
    Made made;
    Handle handle;
    WriteFailure failure;
};

#ifdef _WIN32

NewFile make_new(const std::filesystem::path& copy) {
    HANDLE h = CreateFileW(copy.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return {Made::New, h, {}};
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) return {Made::Taken, h, {}};
    return {Made::Failed, h, WriteFailure{system_reason(code, copy)}};
}

std::optional<WriteFailure> fill(HANDLE h, const std::filesystem::path& copy, std::string_view bytes, Flush flush) {
    std::optional<WriteFailure> failure;
    DWORD n = 0;
    if (!WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr) || n != bytes.size() ||
        (flush == Flush::ToDisk && !FlushFileBuffers(h)))
        failure = WriteFailure{system_reason(GetLastError(), copy)};
    if (!CloseHandle(h) && !failure) failure = WriteFailure{system_reason(GetLastError(), copy)};
    if (failure) DeleteFileW(copy.c_str());
    return failure;
}

#else

NewFile make_new(const std::filesystem::path& copy) {
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return {Made::New, fd, {}};
    if (errno == EEXIST) return {Made::Taken, fd, {}};
    return {Made::Failed, fd, WriteFailure{system_reason(errno)}};
}

std::optional<WriteFailure> fill(int fd, const std::filesystem::path& copy, std::string_view bytes, Flush flush) {
    std::optional<WriteFailure> failure;
    for (std::size_t done = 0; done < bytes.size() && !failure;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            failure = WriteFailure{system_reason(n < 0 ? errno : ENOSPC)};
        else
            done += static_cast<std::size_t>(n);
    }
    if (!failure && flush == Flush::ToDisk && ::fsync(fd) != 0) failure = WriteFailure{system_reason(errno)};
    if (::close(fd) != 0 && !failure) failure = WriteFailure{system_reason(errno)};
    if (!failure && flush == Flush::ToDisk) failure = sync_folder(copy.parent_path());
    if (failure) ::unlink(copy.c_str());
    return failure;
}

#endif

}  // namespace

std::variant<std::filesystem::path, WriteFailure> keep_numbered_copy(const std::filesystem::path& file,
                                                                     std::string_view bytes, Flush flush) {
    for (int n = 1; n <= most_copies; ++n) {
        const std::filesystem::path copy = copy_name(file, n);
        NewFile made = make_new(copy);
        if (made.made == Made::Taken) continue;
        if (made.made == Made::Failed) return std::move(made.failure);
        if (auto failure = fill(made.handle, copy, bytes, flush)) return std::move(*failure);
        return copy;
    }
    return WriteFailure{"біля файлу вже забагато копій"};
}

}  // namespace tariff
