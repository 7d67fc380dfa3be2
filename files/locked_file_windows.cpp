#ifdef _WIN32

#include <aclapi.h>
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <thread>
#include <vector>

#include "files/locked_file.h"
#include "files/reparse_point.h"
#include "files/system_reason.h"
#include "files/temporary_file.h"

namespace tariff {

namespace {

// Every handle lets others read, write and rename, so that waiting for the
// lock, and a rename that replaces the file, stay possible.
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int open_attempts = 100;
constexpr std::chrono::milliseconds lock_poll{25};
// a replace waiting for another handle to close retries sooner than a lock is
// polled, so that a writer that found the replacement pending and let go is
// not kept waiting
constexpr std::chrono::milliseconds replace_poll{5};
// FileRenameInfoEx, which mingw-w64's headers declare only past any _WIN32_WINNT a system has
constexpr auto rename_info_ex = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

WriteFailure failure(const std::filesystem::path& file, bool reading = false) {
    const DWORD code = GetLastError();
    return WriteFailure{reading ? read_reason(code, file) : system_reason(code, file)};
}

ReadFailure read_failure(const std::filesystem::path& file) {
    const DWORD code = GetLastError();
    return ReadFailure{read_reason(code, file), code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND};
}

HANDLE open_reading(const std::filesystem::path& file, DWORD flags) {
    return CreateFileW(file.c_str(), GENERIC_READ, share_all, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | flags,
                       nullptr);
}

HANDLE open_handle(const std::filesystem::path& file, DWORD disposition, DWORD flags) {
    return CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, share_all, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

// What ReplaceFileW carries to the new bytes of the other rewrites: the
// permissions (the DACL, protected or inherited as it was) and the creation
// time. As with its REPLACEFILE_IGNORE_MERGE_ERRORS, what the system refuses
// to carry is left as the folder gives it.
void carry_looks(HANDLE from, HANDLE to) {
    FILETIME created{};
    if (GetFileTime(from, &created, nullptr, nullptr)) SetFileTime(to, &created, nullptr, nullptr);
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    if (GetSecurityInfo(from, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr, &security) !=
        ERROR_SUCCESS)
        return;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    const bool not_inherited =
        GetSecurityDescriptorControl(security, &control, &revision) && (control & SE_DACL_PROTECTED);
    SetSecurityInfo(to, SE_FILE_OBJECT,
                    DACL_SECURITY_INFORMATION |
                        (not_inherited ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION),
                    nullptr, nullptr, dacl, nullptr);
    LocalFree(security);
}

// Renames the open temporary over the file even while the file is open and
// locked: the old file stays with its handles, the name leads to the new one
// (Windows 10 on NTFS; older systems, other file systems and wine refuse).
bool rename_over_open(HANDLE temporary, const std::filesystem::path& file) {
    std::error_code ec;
    const std::wstring target = std::filesystem::absolute(file, ec).wstring();
    if (ec) return false;
    std::vector<std::byte> buffer(offsetof(FILE_RENAME_INFO, FileName) + (target.size() + 1) * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, target.c_str(), (target.size() + 1) * sizeof(wchar_t));
    return SetFileInformationByHandle(temporary, rename_info_ex, info, static_cast<DWORD>(buffer.size()));
}

// Where no file is renamed over an open one, the replace waits for the last
// handle on the file to close, ours first, `lock_wait` at most: a handle that
// another program keeps on it is a writer elsewhere.
std::optional<WriteFailure> replace_closed(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + lock_wait;
    for (;;) {
        if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return std::nullopt;
        const DWORD code = GetLastError();
        const bool open_elsewhere =
            code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
        if (!open_elsewhere || std::chrono::steady_clock::now() >= deadline) {
            DeleteFileW(temporary.c_str());
            return open_elsewhere ? WriteFailure{lock_held, true} : WriteFailure{system_reason(code, file)};
        }
        std::this_thread::sleep_for(replace_poll);
    }
}

}  // namespace

std::optional<WriteFailure> sync_folder(const std::filesystem::path&) { return std::nullopt; }

std::variant<LockedFile, WriteFailure> LockedFile::open(const std::filesystem::path& file, IfMissing if_missing,
                                                        Flush) {
    const DWORD disposition = if_missing == IfMissing::Create ? OPEN_ALWAYS : OPEN_EXISTING;
    const auto deadline = std::chrono::steady_clock::now() + lock_wait;
    for (int attempt = 0; attempt < open_attempts;) {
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
        if (auto refused = opened.refusal()) return WriteFailure{std::move(*refused)};
        if (auto failed = opened.lock()) return std::move(*failed);
        if (!opened.still_named()) {
            ++attempt;
            continue;
        }
        // another writer let go of this file only to replace it: its new bytes are the ones to open
        if (replacement_pending(file.parent_path(), opened.mark())) {
            opened.drop();
            if (std::chrono::steady_clock::now() >= deadline) return WriteFailure{lock_held, true};
            std::this_thread::sleep_for(lock_poll);
            continue;
        }
        if (auto refused = opened.refusal()) return WriteFailure{std::move(*refused)};
        return opened;
    }
    return WriteFailure{constantly_replaced};
}

std::variant<LockedFile, ReadFailure> LockedFile::open_to_read(const std::filesystem::path& file, ReadLock lock) {
    const auto deadline = std::chrono::steady_clock::now() + lock_wait;
    for (int attempt = 0; attempt < open_attempts;) {
        HANDLE h = open_reading(file, FILE_FLAG_OPEN_REPARSE_POINT);
        if (h == INVALID_HANDLE_VALUE) return read_failure(file);
        if (leads_elsewhere(h)) {
            CloseHandle(h);
            return ReadFailure{symlink_read_in_place};
        }
        if (is_reparse_point(h)) {
            CloseHandle(h);
            h = open_reading(file, 0);
            if (h == INVALID_HANDLE_VALUE) return read_failure(file);
        }
        LockedFile opened(file, h, false, true);
        if (auto refused = opened.refusal()) return ReadFailure{std::move(*refused)};
        if (lock == ReadLock::HeldByCaller) return opened;
        if (auto failed = opened.lock()) return ReadFailure{std::move(failed->reason), false, failed->busy};
        if (!opened.still_named()) {
            ++attempt;
            continue;
        }
        // a writer let go of this file only to replace it: its new bytes are the ones to read
        if (replacement_pending(file.parent_path(), opened.mark())) {
            opened.drop();
            if (std::chrono::steady_clock::now() >= deadline) return ReadFailure{lock_held, false, true};
            std::this_thread::sleep_for(lock_poll);
            continue;
        }
        if (auto refused = opened.refusal()) return ReadFailure{std::move(*refused)};
        return opened;
    }
    return ReadFailure{constantly_replaced};
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : file_(std::move(other.file_)), handle_(other.handle_), created_(other.created_), reading_(other.reading_) {
    other.handle_ = INVALID_HANDLE_VALUE;
}

LockedFile::~LockedFile() { drop(); }

void LockedFile::drop() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

std::optional<std::string> LockedFile::refusal() const {
    if (GetFileType(handle_) != FILE_TYPE_DISK) return device_in_place;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle_, &info)) return failure(file_, reading_).reason;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return folder_in_place;
    if (info.nNumberOfLinks > 1) return reading_ ? hard_link_read_in_place : hard_link_in_place;
    return std::nullopt;
}

// Polled, never blocking: a lock held without end must not freeze the window.
std::optional<WriteFailure> LockedFile::lock() {
    const auto deadline = std::chrono::steady_clock::now() + lock_wait;
    for (;;) {
        OVERLAPPED whole{};
        const DWORD kind = reading_ ? 0 : LOCKFILE_EXCLUSIVE_LOCK;
        if (LockFileEx(handle_, kind | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) return std::nullopt;
        if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING)
            return failure(file_, reading_);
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

// A number of ten digits from the volume and the file's index, never one that
// a temporary's count reaches by counting.
std::uint32_t LockedFile::mark() const {
    BY_HANDLE_FILE_INFORMATION info{};
    GetFileInformationByHandle(handle_, &info);
    std::uint32_t h = 2166136261u;
    for (const DWORD part : {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow})
        for (int shift = 0; shift < 32; shift += 8) h = (h ^ ((part >> shift) & 0xFF)) * 16777619u;
    return 1000000000u + h % 3000000000u;
}

std::optional<WriteFailure> LockedFile::replace(std::string_view bytes, Flush flush) {
    auto written = write_temporary(file_.parent_path(), bytes, file_, flush, mark());
    if (auto* failure = std::get_if<WriteFailure>(&written)) return std::move(*failure);
    const std::filesystem::path& temporary = std::get<std::filesystem::path>(written);
    // without the right to set its permissions, it keeps those the folder gave it
    HANDLE t = INVALID_HANDLE_VALUE;
    for (const DWORD access : {DELETE | FILE_WRITE_ATTRIBUTES | WRITE_DAC, DELETE | FILE_WRITE_ATTRIBUTES})
        if (t == INVALID_HANDLE_VALUE)
            t = CreateFileW(temporary.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (t == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        DeleteFileW(temporary.c_str());
        return WriteFailure{system_reason(code, temporary)};
    }
    carry_looks(handle_, t);
    const bool renamed = rename_over_open(t, file_);
    CloseHandle(t);
    if (renamed) return std::nullopt;
    // the lock goes with our handle; the temporary, named by this file's
    // mark, keeps every writer of the program out of it until it is replaced
    drop();
    return replace_closed(temporary, file_);
}

std::variant<std::uint64_t, WriteFailure> LockedFile::size() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle_, &size)) return failure(file_, reading_);
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::optional<FileIdentity> LockedFile::identity() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle_, &info)) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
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
            return failure(file_, reading_);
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
            return failure(file_, reading_);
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
