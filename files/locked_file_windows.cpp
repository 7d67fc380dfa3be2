#ifdef _WIN32

#include <windows.h>

#include <thread>

#include "files/locked_file.h"
#include "files/reparse_point.h"
#include "files/system_reason.h"

namespace tariff {

namespace {

// Every handle lets others read, write and rename, so that waiting for the
// lock, and a rename that replaces the file, stay possible.
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int open_attempts = 100;
constexpr std::chrono::milliseconds lock_poll{25};

WriteFailure failure(const std::filesystem::path& file) { return WriteFailure{system_reason(GetLastError(), file)}; }

HANDLE open_handle(const std::filesystem::path& file, DWORD disposition, DWORD flags) {
    return CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, share_all, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

}  // namespace

std::optional<WriteFailure> sync_folder(const std::filesystem::path&) { return std::nullopt; }

std::variant<LockedFile, WriteFailure> LockedFile::open(const std::filesystem::path& file, IfMissing if_missing,
                                                        Flush) {
    const DWORD disposition = if_missing == IfMissing::Create ? OPEN_ALWAYS : OPEN_EXISTING;
    for (int attempt = 0; attempt < open_attempts; ++attempt) {
        HANDLE h = open_handle(file, disposition, FILE_FLAG_OPEN_REPARSE_POINT);
        if (h == INVALID_HANDLE_VALUE) return failure(file);
        const bool created = if_missing == IfMissing::Create && GetLastError() != ERROR_ALREADY_EXISTS;
        if (leads_elsewhere(h)) {
            CloseHandle(h);
            return WriteFailure{symlink_in_place};
        }
        if (is_reparse_point(h)) {
            CloseHandle(h);
            h = open_handle(file, OPEN_EXISTING, 0);
            if (h == INVALID_HANDLE_VALUE) return failure(file);
        }
        LockedFile opened(file, h, created);
        if (auto refused = opened.refusal()) return std::move(*refused);
        if (auto failed = opened.lock()) return std::move(*failed);
        if (!opened.still_named()) continue;
        if (auto refused = opened.refusal()) return std::move(*refused);
        return opened;
    }
    return WriteFailure{"інша програма весь час замінює цей файл"};
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : file_(std::move(other.file_)), handle_(other.handle_), created_(other.created_) {
    other.handle_ = INVALID_HANDLE_VALUE;
}

LockedFile::~LockedFile() { drop(); }

void LockedFile::drop() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

std::optional<WriteFailure> LockedFile::refusal() const {
    if (GetFileType(handle_) != FILE_TYPE_DISK) return WriteFailure{device_in_place};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle_, &info)) return failure(file_);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return WriteFailure{folder_in_place};
    if (info.nNumberOfLinks > 1) return WriteFailure{hard_link_in_place};
    return std::nullopt;
}

// Polled, never blocking: a lock held without end must not freeze the window.
std::optional<WriteFailure> LockedFile::lock() {
    const auto deadline = std::chrono::steady_clock::now() + lock_wait;
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
            return std::nullopt;
        if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING) return failure(file_);
        if (std::chrono::steady_clock::now() >= deadline) return WriteFailure{lock_held, true};
        std::this_thread::sleep_for(lock_poll);
    }
}

bool LockedFile::still_named() const {
    HANDLE named = CreateFileW(file_.c_str(), FILE_READ_ATTRIBUTES, share_all, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    const bool same = GetFileInformationByHandle(named, &a) && GetFileInformationByHandle(handle_, &b) &&
                      a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
                      a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(named);
    return same;
}

std::variant<std::uint64_t, WriteFailure> LockedFile::size() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle_, &size)) return failure(file_);
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::variant<std::string, WriteFailure> LockedFile::read_from(std::uint64_t from) const {
    auto end = size();
    if (auto* failed = std::get_if<WriteFailure>(&end)) return std::move(*failed);
    const std::uint64_t to = std::get<std::uint64_t>(end);
    std::string bytes(to > from ? to - from : 0, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        OVERLAPPED at{};
        const std::uint64_t offset = from + done;
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD n = 0;
        if (!ReadFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &n, &at))
            return failure(file_);
        if (n == 0) {
            bytes.resize(done);
            break;
        }
        done += n;
    }
    return bytes;
}

std::variant<std::size_t, WriteFailure> LockedFile::read_at(std::uint64_t at, std::span<char> into) const {
    std::size_t done = 0;
    while (done < into.size()) {
        OVERLAPPED where{};
        const std::uint64_t offset = at + done;
        where.Offset = static_cast<DWORD>(offset);
        where.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD n = 0;
        if (!ReadFile(handle_, into.data() + done, static_cast<DWORD>(into.size() - done), &n, &where)) {
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            return failure(file_);
        }
        if (n == 0) break;
        done += n;
    }
    return done;
}

// The lock keeps every other writer of the program out, and Windows keeps
// every other program from writing into a locked range, so the end found
// here is still the end when the bytes go there.
std::optional<WriteFailure> LockedFile::append(std::string_view bytes) {
    LARGE_INTEGER zero{};
    if (!SetFilePointerEx(handle_, zero, nullptr, FILE_END)) return failure(file_);
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD n = 0;
        if (!WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &n, nullptr))
            return failure(file_);
        if (n == 0) return WriteFailure{system_reason(ERROR_DISK_FULL, file_)};
        done += n;
    }
    return std::nullopt;
}

std::optional<WriteFailure> LockedFile::cut(std::uint64_t length) {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(length);
    if (!SetFilePointerEx(handle_, at, nullptr, FILE_BEGIN) || !SetEndOfFile(handle_)) return failure(file_);
    return std::nullopt;
}

std::optional<WriteFailure> LockedFile::sync() {
    if (!FlushFileBuffers(handle_)) return failure(file_);
    return std::nullopt;
}

std::optional<WriteFailure> LockedFile::remove() {
    FILE_DISPOSITION_INFO gone{TRUE};
    if (!SetFileInformationByHandle(handle_, FileDispositionInfo, &gone, sizeof gone)) return failure(file_);
    return std::nullopt;
}

std::optional<WriteFailure> LockedFile::close() {
    HANDLE h = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    OVERLAPPED whole{};
    UnlockFileEx(h, 0, MAXDWORD, MAXDWORD, &whole);
    if (!CloseHandle(h)) return failure(file_);
    return std::nullopt;
}

}  // namespace tariff

#endif
