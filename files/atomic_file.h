#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/file_output.h"

namespace tariff {

// Writes a whole file anew so that a reader sees the old bytes or the new,
// never a mix: a temporary file in the same folder, flushed to the disk, then
// renamed over the file, and the folder flushed. The file keeps its mode,
// owner and group (its security and attributes on Windows). A symlink in the
// file's place is refused, not followed; on a failure the file is as it was.
std::optional<WriteFailure> write_file_atomically(const std::filesystem::path& file, std::string_view bytes);

// What stands in the file's place that such a write refuses: a symlink or a
// folder. Anything else that is not a regular file of its own (a FIFO, a
// device, a socket, a name of a hard-linked file) is renamed over, never
// written through, opened or waited on.
std::optional<WriteFailure> unreplaceable_place(const std::filesystem::path& file);

// Writes a file made from `statement` (its spreadsheet, the list's files) the
// same way; a new one takes the statement's permissions, so that a private
// statement's pay stays private (`write_derived_temporary`).
std::optional<WriteFailure> write_derived_file(const std::filesystem::path& file, std::string_view bytes,
                                               const std::filesystem::path& statement);
// The same for a file made from several statements (the district's): never
// more open than the most private of them.
std::optional<WriteFailure> write_derived_file(const std::filesystem::path& file, std::string_view bytes,
                                               std::span<const std::filesystem::path> statements);

// The same for a file that a library writes itself and only through a file
// name: `write` is given a temporary file beside `file`, empty and with the
// permissions write_derived_file gives, writes it whole and says why not
// (for the operator) when it cannot; the temporary is then flushed to the
// disk and renamed over the file, or removed.
using WriteThroughName = std::function<std::optional<std::string>(const std::filesystem::path& temporary)>;
std::optional<WriteFailure> write_derived_file(const std::filesystem::path& file,
                                               std::span<const std::filesystem::path> statements,
                                               const WriteThroughName& write);

}  // namespace tariff
