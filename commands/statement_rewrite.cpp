#include "commands/statement_rewrite.h"

#include "commands/command_messages.h"
#include "encoding/path_text.h"
#include "files/atomic_file.h"
#include "files/read_file.h"

namespace tariff {

namespace {

// Looked at under the rewrite's own lock.
bool holds(const std::filesystem::path& file, std::string_view bytes) {
    const auto read = read_regular_file(file, statement_limit, ReadLock::HeldByCaller);
    const auto* now = std::get_if<std::string>(&read);
    return now && *now == bytes;
}

#ifdef _WIN32
// The bytes of the file in place of what it holds, through the lock's own
// handle. A rewrite may have to put the old bytes back under the same lock,
// and where Windows will not rename over an open file, `LockedFile::replace`
// lets the lock go and leaves the handle without the file's name.
std::optional<WriteFailure> write_in_place(LockedFile& locked, std::string_view bytes) {
    auto failure = locked.cut(0);
    if (!failure) failure = locked.append(bytes);
    if (!failure) failure = locked.sync();
    return failure;
}
#endif

}  // namespace

std::string quoted_file(const std::filesystem::path& file) { return "«" + path_to_utf8(file.filename()) + "»"; }

Message rewrite_failed(const std::filesystem::path& file, const WriteFailure& failure) {
    // the whole path, as the add, create-new and the summary name it
    if (failure.busy) return {error_title, lock_held_text(path_to_utf8(file))};
    return {error_title,
            "Не вдалося переписати файл " + quoted_file(file) + ": " + failure.reason + ". Нічого не змінено."};
}

// Writes the file anew, the numbered copy of its old bytes standing by. The
// new bytes may stand in its place although the write failed (the folder's
// flush comes after the rename): then the old bytes are put back, and
// `stuck` tells when even that failed.
std::optional<WriteFailure> rewrite(LockedFile& locked, std::string_view bytes, std::string_view old, bool& stuck,
                                    [[maybe_unused]] const std::filesystem::path& derived_from) {
    const std::filesystem::path& file = locked.file();
#ifdef _WIN32
    auto failure = write_in_place(locked, bytes);
    if (failure && !holds(file, old)) stuck = write_in_place(locked, old) && !holds(file, old);
#else
    const auto write = [&](std::string_view b) {
        return derived_from.empty() ? write_file_atomically(file, b) : write_derived_file(file, b, derived_from);
    };
    auto failure = write(bytes);
    if (failure && holds(file, bytes)) stuck = write(old) && !holds(file, old);
#endif
    return failure;
}

Message stuck_message(const std::filesystem::path& file, const WriteFailure& failure,
                      const std::filesystem::path& copy) {
    return {error_title, "Не вдалося переписати файл " + quoted_file(file) + ": " + failure.reason +
                             ". Файл, можливо, уже переписано, а повернути йому попередній вміст не вдалося; увесь "
                             "попередній вміст збережено як " +
                             quoted_file(copy) + "."};
}

std::variant<LockedBytes, Message> open_locked(const std::filesystem::path& path, Flush flush) {
    auto opened = LockedFile::open(path, IfMissing::Fail, flush);
    if (auto* failure = std::get_if<WriteFailure>(&opened)) return rewrite_failed(path, *failure);
    LockedBytes locked{std::move(std::get<LockedFile>(opened)), {}};
    auto read = locked.file->read_from(0);
    if (auto* failure = std::get_if<WriteFailure>(&read)) return rewrite_failed(path, *failure);
    locked.bytes = std::move(std::get<std::string>(read));
    return locked;
}

}  // namespace tariff
