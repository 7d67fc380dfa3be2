#include "files/atomic_file.h"

#include <system_error>

#include "files/locked_file.h"
#include "files/system_reason.h"
#include "files/temporary_file.h"

namespace tariff {

namespace {

std::optional<WriteFailure> refuse_symlink(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return WriteFailure{symlink_in_place};
    if (std::filesystem::is_directory(file, ec)) return WriteFailure{folder_in_place};
    return std::nullopt;
}

}  // namespace

std::optional<WriteFailure> write_file_atomically(const std::filesystem::path& file, std::string_view bytes) {
    if (auto refused = refuse_symlink(file)) return refused;
    const std::filesystem::path folder = file.parent_path();
    remove_stale_temporaries(folder);
    auto written = write_temporary(folder, bytes, file, Flush::ToDisk);
    if (auto* failure = std::get_if<WriteFailure>(&written)) return std::move(*failure);
    if (auto failure = rename_over(std::get<std::filesystem::path>(written), file)) return failure;
    return sync_folder(folder);
}

}  // namespace tariff
