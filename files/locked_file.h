#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "files/file_output.h"
#include "files/read_file.h"

namespace tariff {

enum class IfMissing { Create, Fail };

// How long a command waits for another writer to let go of the file's lock
// before it gives up with nothing written: long enough for any add of another
// window, short enough that a window left open on a dialog freezes nobody.
inline constexpr std::chrono::seconds lock_wait{5};

// The reason of a failure whose lock stayed held for the whole wait.
inline constexpr const char* lock_held = "файл зараз змінює інша програма або інше вікно цієї програми";
// The reason of a failure that met a new file under the name at every try.
inline constexpr const char* constantly_replaced = "інша програма весь час замінює цей файл";

// Which file a handle holds, whatever name led to it: the same on two paths
// (a folder mounted twice, a linked folder) is one file.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;

    bool operator==(const FileIdentity&) const = default;
};

// A school's file, open for change and locked against every other instance
// of the program from its opening to its closing. Only a regular file with
// one name is opened, never through a symlink; writes go to its end, so a
// writer outside the lock cannot be overwritten.
class LockedFile {
public:
    // Opens the file (created when missing and asked for) and waits for its
    // lock, `lock_wait` at most (then a `busy` failure). A file replaced under
    // the same name while waiting is opened anew, and so is one that another
    // writer let go of only to replace it.
    static std::variant<LockedFile, WriteFailure> open(const std::filesystem::path& file, IfMissing if_missing,
                                                       Flush flush = Flush::ToDisk);
    // Opens the file for reading only, under a lock that readers share and a
    // writer's excludes: so a read-only disk, or another user's file the
    // program may only read, is read, and a reader still waits `lock_wait` at
    // most for a writer to finish (then a `busy` failure). Only the reading
    // calls below are for such a handle.
    static std::variant<LockedFile, ReadFailure> open_to_read(const std::filesystem::path& file,
                                                              ReadLock lock = ReadLock::Shared);

    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&&) = delete;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    const std::filesystem::path& file() const { return file_; }
    bool created() const { return created_; }  // the open made it

    std::variant<std::uint64_t, WriteFailure> size() const;
    std::optional<FileIdentity> identity() const;
    // The bytes from `from` to the end.
    std::variant<std::string, WriteFailure> read_from(std::uint64_t from) const;
    // Up to `into.size()` bytes from `at`; fewer only at the end of the file.
    std::variant<std::size_t, WriteFailure> read_at(std::uint64_t at, std::span<char> into) const;
    std::optional<WriteFailure> append(std::string_view bytes);
    std::optional<WriteFailure> cut(std::uint64_t length);
    std::optional<WriteFailure> sync();
    // Replaces the file's bytes whole: written under a temporary name beside
    // it and renamed over it, so that a kill leaves the old bytes or the new,
    // never a part of them. The new file keeps the old one's mode, owner and
    // group where the system lets the program set them (the permissions,
    // attributes and creation time on Windows). On POSIX, and on Windows where
    // the system renames over an open file, the lock is held throughout; where
    // it does not, the lock goes with the handle just before a plain replace,
    // and the temporary, named after this file, keeps every other writer of
    // the program out of it until the name leads to the new bytes (see
    // `open`). Afterwards this handle no longer has the name: only closing it
    // is left.
    std::optional<WriteFailure> replace(std::string_view bytes, Flush flush);
    // Removes the file's name while the lock is still held.
    std::optional<WriteFailure> remove();
    // Releases the lock; a failure leaves it unknown whether the bytes stayed.
    std::optional<WriteFailure> close();

private:
#ifdef _WIN32
    using Handle = void*;
#else
    using Handle = int;
#endif
    LockedFile(std::filesystem::path file, Handle handle, bool created, bool reading = false)
        : file_(std::move(file)), handle_(handle), created_(created), reading_(reading) {}

    // What stands in the file's place, when it is not a regular file of one name.
    std::optional<std::string> refusal() const;
    std::optional<WriteFailure> lock();
    bool still_named() const;
#ifdef _WIN32
    std::uint32_t mark() const;  // the count of the temporary that is to replace this file
#endif
    void drop();

    std::filesystem::path file_;
    Handle handle_;
    bool created_ = false;
    bool reading_ = false;  // opened for reading only, under a shared lock
};

// A new name reaches the disk only with its folder (nothing to do on Windows).
std::optional<WriteFailure> sync_folder(const std::filesystem::path& folder);

}  // namespace tariff
