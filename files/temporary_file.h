#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "files/file_output.h"

namespace tariff {

// A file is written whole under a temporary name beside it and then renamed,
// so that its name always means a whole file. The temporary names are short
// and of the program's own pattern, "~tar-<machine>-<process>-<count>.tmp":
// their length never limits a school's file names, and a temporary left by a
// killed run is known as ours and removed by the next write in that folder.
inline constexpr std::size_t temporary_name_length = 40;  // the longest such name, in bytes and in UTF-16 units

// Writes the bytes into a new temporary file in the folder, flushed to the disk
// when asked. It gets the mode (and, where the system permits, the owner and
// group) of `like` when that file exists, the attributes on Windows. A
// temporary that is to replace a locked file carries that file's mark as its
// count (`LockedFile::replace`), so that it tells every other writer, for as
// long as it stands, that the file it locked is about to be replaced.
std::variant<std::filesystem::path, WriteFailure> write_temporary(const std::filesystem::path& folder,
                                                                  std::string_view bytes,
                                                                  const std::filesystem::path& like, Flush flush,
                                                                  std::optional<std::uint32_t> mark = std::nullopt);

// Writes as write_temporary does a file made from `statements`, to stand as
// `file`: a new one takes the read and write permissions all of them give
// and, where the system permits, their owner and group (without any group
// permission when the group cannot be theirs); a file already there keeps its
// owner, group and mode, less any permission a statement lacks. Statements
// that are not there count for nothing; with none, it is write_temporary.
// Windows keeps the file's attributes; its permissions come from the folder.
std::variant<std::filesystem::path, WriteFailure> write_derived_temporary(
    const std::filesystem::path& folder, std::string_view bytes, const std::filesystem::path& file,
    std::span<const std::filesystem::path> statements, Flush flush);

#ifdef _WIN32
// Whether another process stands ready to replace the file of this mark: a
// temporary of that mark, written within the last minute, is in the folder,
// of a process still running on this machine or of another machine.
bool replacement_pending(const std::filesystem::path& folder, std::uint32_t mark);
#endif

// Puts the temporary file in the file's place. The file keeps its security and
// attributes on Windows. On a failure the temporary file is removed.
std::optional<WriteFailure> rename_over(const std::filesystem::path& temporary, const std::filesystem::path& file);

// Flushes a file that another writer wrote through its name (a temporary a
// library filled) to the disk.
std::optional<WriteFailure> flush_to_disk(const std::filesystem::path& file);

// Gives the temporary file a name that no file holds yet; `taken` when one does,
// the temporary file then kept for the next name.
enum class NewName { Given, Taken, Failed };
NewName rename_to_new(const std::filesystem::path& temporary, const std::filesystem::path& file, WriteFailure& failure);

// Removes the temporary files of our pattern that a run no longer going left
// in the folder (one of another machine only when a day old).
void remove_stale_temporaries(const std::filesystem::path& folder);

}  // namespace tariff
