#include "files/temporary_file.h"

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

#include "encoding/path_text.h"
#include "files/system_reason.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace tariff {

namespace {

constexpr std::string_view pattern_start = "~tar-", pattern_end = ".tmp";

#ifdef _WIN32
std::string machine_name() {
    std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> name{};
    DWORD size = name.size();
    if (!GetComputerNameW(name.data(), &size)) return {};
    return path_to_utf8(std::filesystem::path(std::wstring(name.data(), size)));
}
unsigned long this_process() { return GetCurrentProcessId(); }
#else
std::string machine_name() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}
unsigned long this_process() { return static_cast<unsigned long>(::getpid()); }
#endif

// Eight hex digits for this machine, so that a folder shared over a network
// never takes another machine's process for one of ours.
const std::string& machine_mark() {
    static const std::string mark = [] {
        std::uint32_t h = 2166136261u;
        for (const char c : machine_name()) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        std::array<char, 8> hex{};
        for (std::size_t i = 0; i < hex.size(); ++i) hex[i] = "0123456789abcdef"[(h >> (28 - 4 * i)) & 0xF];
        return std::string(hex.data(), hex.size());
    }();
    return mark;
}

std::filesystem::path temporary_in(const std::filesystem::path& folder, std::optional<std::uint32_t> mark) {
    static std::atomic<unsigned> count{0};
    return folder / (std::string(pattern_start) + machine_mark() + "-" + std::to_string(this_process()) + "-" +
                     std::to_string(mark ? *mark : count++) + std::string(pattern_end));
}

struct Mark {
    std::string machine;
    unsigned long process = 0;
};

// The machine and process of a name of our pattern.
std::optional<Mark> mark_of(std::string_view name) {
    if (!name.starts_with(pattern_start) || !name.ends_with(pattern_end)) return std::nullopt;
    name.remove_prefix(pattern_start.size());
    name.remove_suffix(pattern_end.size());
    const auto dash = name.find('-');
    const auto second = name.find('-', dash == std::string_view::npos ? dash : dash + 1);
    if (dash != 8 || second == std::string_view::npos) return std::nullopt;
    Mark mark{std::string(name.substr(0, dash)), 0};
    const std::string_view process = name.substr(dash + 1, second - dash - 1);
    const std::string_view count = name.substr(second + 1);
    const auto [end, error] = std::from_chars(process.data(), process.data() + process.size(), mark.process);
    if (error != std::errc{} || end != process.data() + process.size() || count.empty() ||
        count.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return mark;
}

#ifdef _WIN32
bool process_running(unsigned long process) {
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (!h) return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    CloseHandle(h);
    return running;
}

constexpr DWORD kept_attributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
#else
bool process_running(unsigned long process) { return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM; }
#endif

}  // namespace

#ifdef _WIN32

std::variant<std::filesystem::path, WriteFailure> write_temporary(const std::filesystem::path& folder,
                                                                  std::string_view bytes,
                                                                  const std::filesystem::path& like, Flush flush,
                                                                  std::optional<std::uint32_t> mark) {
    const std::filesystem::path temporary = temporary_in(folder, mark);
    const DWORD like_attributes = like.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(like.c_str());
    const DWORD attributes = like_attributes == INVALID_FILE_ATTRIBUTES || !(like_attributes & kept_attributes)
                                 ? FILE_ATTRIBUTE_NORMAL
                                 : like_attributes & kept_attributes;
    HANDLE h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    // a marked name already there was left by a killed run whose process number
    // this one has now: this process writes one such name at a time
    if (h == INVALID_HANDLE_VALUE && mark && GetLastError() == ERROR_FILE_EXISTS && DeleteFileW(temporary.c_str()))
        h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE) return WriteFailure{system_reason(GetLastError(), temporary)};
    DWORD written = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size() && (flush == Flush::No || FlushFileBuffers(h));
    const unsigned long code = GetLastError();
    const bool closed = CloseHandle(h);
    if (!ok || !closed) {
        const unsigned long reason = ok ? GetLastError() : code;
        DeleteFileW(temporary.c_str());
        return WriteFailure{system_reason(reason, temporary)};
    }
    return temporary;
}

std::optional<WriteFailure> rename_over(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    // ReplaceFileW gives the new bytes the old file's security, attributes and creation time
    if (GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES &&
        ReplaceFileW(file.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return std::nullopt;
    if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return std::nullopt;
    const unsigned long code = GetLastError();
    DeleteFileW(temporary.c_str());
    return WriteFailure{system_reason(code, file)};
}

std::variant<std::filesystem::path, WriteFailure> write_derived_temporary(const std::filesystem::path& folder,
                                                                          std::string_view bytes,
                                                                          const std::filesystem::path& file,
                                                                          std::span<const std::filesystem::path>,
                                                                          Flush flush) {
    return write_temporary(folder, bytes, file, flush);
}

bool replacement_pending(const std::filesystem::path& folder, std::uint32_t mark) {
    const std::wstring pattern = L"~tar-*-*-" + std::to_wstring(mark) + L".tmp";
    WIN32_FIND_DATAW found{};
    HANDLE search =
        FindFirstFileW((folder.empty() ? std::filesystem::path(pattern) : folder / pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    const auto now = std::filesystem::file_time_type::clock::now();
    bool pending = false;
    do {
        const std::filesystem::path name(found.cFileName);
        const std::optional<Mark> of = mark_of(path_to_utf8(name));
        if (!of || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        // a replace waits for `lock_wait` at most, so an older one was killed,
        // whatever process has its number now
        std::error_code ec;
        const auto written = std::filesystem::last_write_time(folder / name, ec);
        const bool recent = !ec && written > now - std::chrono::minutes(1) && written < now + std::chrono::minutes(1);
        pending = recent &&
                  (of->machine != machine_mark() || (of->process != this_process() && process_running(of->process)));
    } while (!pending && FindNextFileW(search, &found));
    FindClose(search);
    return pending;
}

std::optional<WriteFailure> flush_to_disk(const std::filesystem::path& file) {
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return WriteFailure{system_reason(GetLastError(), file)};
    const bool flushed = FlushFileBuffers(h);
    const unsigned long code = GetLastError();
    CloseHandle(h);
    if (!flushed) return WriteFailure{system_reason(code, file)};
    return std::nullopt;
}

NewName rename_to_new(const std::filesystem::path& temporary, const std::filesystem::path& file,
                      WriteFailure& failure) {
    if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_WRITE_THROUGH)) return NewName::Given;
    const unsigned long code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) return NewName::Taken;
    DeleteFileW(temporary.c_str());
    failure = WriteFailure{system_reason(code, file)};
    return NewName::Failed;
}

#else

namespace {

// Gives the new file its owner, group and mode before a byte of it is written.
using Ownership = std::function<void(int fd)>;

std::variant<std::filesystem::path, WriteFailure> write_owned_temporary(const std::filesystem::path& folder,
                                                                        std::string_view bytes, const Ownership& own,
                                                                        Flush flush,
                                                                        std::optional<std::uint32_t> mark) {
    const std::filesystem::path temporary = temporary_in(folder, mark);
    // a file to be given a mode is made private first: no one may open it before it has its own
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, own ? 0600 : 0666);
    if (fd < 0) return WriteFailure{system_reason(errno)};
    if (own) own(fd);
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
    if (failure) {
        ::unlink(temporary.c_str());
        return std::move(*failure);
    }
    return temporary;
}

std::optional<struct stat> regular_file(const std::filesystem::path& file) {
    struct stat st {};
    if (file.empty() || ::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return st;
}

// The owner and group are kept where the system lets us; the mode after
// them, since a change of owner clears the set-id bits.
Ownership owned_as(const struct stat& model, mode_t mode) {
    return [uid = model.st_uid, gid = model.st_gid, mode](int fd) {
        if (::fchown(fd, uid, gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), gid);
        (void)!::fchmod(fd, mode);
    };
}

}  // namespace

std::variant<std::filesystem::path, WriteFailure> write_temporary(const std::filesystem::path& folder,
                                                                  std::string_view bytes,
                                                                  const std::filesystem::path& like, Flush flush,
                                                                  std::optional<std::uint32_t> mark) {
    const auto model = regular_file(like);
    return write_owned_temporary(folder, bytes, model ? owned_as(*model, model->st_mode & 07777) : Ownership{}, flush,
                                 mark);
}

std::variant<std::filesystem::path, WriteFailure> write_derived_temporary(
    const std::filesystem::path& folder, std::string_view bytes, const std::filesystem::path& file,
    std::span<const std::filesystem::path> statements, Flush flush) {
    std::optional<struct stat> from;  // what every statement allows, their owner and group where all share them
    bool one_owner = true, one_group = true;
    for (const std::filesystem::path& statement : statements) {
        const auto st = regular_file(statement);
        if (!st) continue;
        if (!from) {
            from = st;
            continue;
        }
        from->st_mode &= st->st_mode | ~static_cast<mode_t>(0777);
        one_owner = one_owner && from->st_uid == st->st_uid;
        one_group = one_group && from->st_gid == st->st_gid;
    }
    if (!from) return write_temporary(folder, bytes, file, flush);
    if (const auto own = regular_file(file))
        return write_owned_temporary(folder, bytes, owned_as(*own, own->st_mode & (07000 | (from->st_mode & 0777))),
                                     flush, std::nullopt);
    const Ownership as_statements = [st = *from, one_owner, one_group](int fd) {
        mode_t mode = st.st_mode & 0666;
        const auto uid = one_owner ? st.st_uid : static_cast<uid_t>(-1);
        const auto gid = one_group ? st.st_gid : static_cast<gid_t>(-1);
        if (::fchown(fd, uid, gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), gid);
        // a group of the writer's own would read what the statements' group reads
        struct stat now {};
        if (!one_group || ::fstat(fd, &now) != 0 || now.st_gid != st.st_gid) mode &= ~static_cast<mode_t>(070);
        (void)!::fchmod(fd, mode);
    };
    return write_owned_temporary(folder, bytes, as_statements, flush, std::nullopt);
}

std::optional<WriteFailure> rename_over(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    if (::rename(temporary.c_str(), file.c_str()) == 0) return std::nullopt;
    const int code = errno;
    ::unlink(temporary.c_str());
    return WriteFailure{system_reason(code)};
}

std::optional<WriteFailure> flush_to_disk(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return WriteFailure{system_reason(errno)};
    std::optional<WriteFailure> failure;
    if (::fsync(fd) != 0) failure = WriteFailure{system_reason(errno)};
    if (::close(fd) != 0 && !failure) failure = WriteFailure{system_reason(errno)};
    return failure;
}

NewName rename_to_new(const std::filesystem::path& temporary, const std::filesystem::path& file,
                      WriteFailure& failure) {
    int code = 0;
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return NewName::Given;
    code = errno;
    if (code == EINVAL || code == ENOSYS || code == ENOTSUP) {
        // a file system without the no-replace rename: a second name, then the first removed
        if (::link(temporary.c_str(), file.c_str()) == 0) {
            ::unlink(temporary.c_str());
            return NewName::Given;
        }
        code = errno;
    }
    if (code == EEXIST) return NewName::Taken;
    ::unlink(temporary.c_str());
    failure = WriteFailure{system_reason(code)};
    return NewName::Failed;
}

#endif

void remove_stale_temporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto day_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::optional<Mark> mark = mark_of(path_to_utf8(it->path().filename()));
        if (!mark) continue;
        std::error_code kind;
        if (it->is_symlink(kind) || !it->is_regular_file(kind)) continue;
        const bool stale = mark->machine == machine_mark()
                               ? mark->process != this_process() && !process_running(mark->process)
                               : it->last_write_time(kind) < day_ago;
        if (stale) std::filesystem::remove(it->path(), kind);
    }
}

}  // namespace tariff
