#include "files/atomic_file.h"

#include <system_error>

#include "files/locked_file.h"
#include "files/system_reason.h"
#include "files/temporary_file.h"

namespace tariff {

std::optional<WriteFailure> unreplaceable_place(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return WriteFailure{symlink_in_place};
    if (std::filesystem::is_directory(file, ec)) return WriteFailure{folder_in_place};
    return std::nullopt;
}

namespace {

std::optional<WriteFailure> put_in_place(std::variant<std::filesystem::path, WriteFailure> written,
                                         const std::filesystem::path& file) {
    if (auto* failure = std::get_if<WriteFailure>(&written)) return std::move(*failure);
    if (auto failure = rename_over(std::get<std::filesystem::path>(written), file)) return failure;
    return sync_folder(file.parent_path());
}

}  // namespace

std::optional<WriteFailure> write_file_atomically(const std::filesystem::path& file, std::string_view bytes) {
    if (auto refused = unreplaceable_place(file)) return refused;
    remove_stale_temporaries(file.parent_path());
    return put_in_place(write_temporary(file.parent_path(), bytes, file, Flush::ToDisk), file);
}

std::optional<WriteFailure> write_derived_file(const std::filesystem::path& file, std::string_view bytes,
                                               std::span<const std::filesystem::path> statements) {
    if (auto refused = unreplaceable_place(file)) return refused;
    remove_stale_temporaries(file.parent_path());
    return put_in_place(write_derived_temporary(file.parent_path(), bytes, file, statements, Flush::ToDisk), file);
}

std::optional<WriteFailure> write_derived_file(const std::filesystem::path& file, std::string_view bytes,
                                               const std::filesystem::path& statement) {
    return write_derived_file(file, bytes, std::span<const std::filesystem::path>(&statement, 1));
}

std::optional<WriteFailure> write_derived_file(const std::filesystem::path& file,
                                               std::span<const std::filesystem::path> statements,
                                               const WriteThroughName& write) {
    if (auto refused = unreplaceable_place(file)) return refused;
    const std::filesystem::path folder = file.parent_path();
    remove_stale_temporaries(folder);
    auto made = write_derived_temporary(folder, {}, file, statements, Flush::No);
    if (auto* failure = std::get_if<WriteFailure>(&made)) return std::move(*failure);
    const std::filesystem::path temporary = std::get<std::filesystem::path>(made);
    std::optional<WriteFailure> failure;
    if (auto reason = write(temporary))
        failure = WriteFailure{std::move(*reason)};
    else
        failure = flush_to_disk(temporary);
    if (failure) {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        return failure;
    }
    return put_in_place(temporary, file);
}

}  // namespace tariff
