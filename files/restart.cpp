#include "files/restart.h"

#include <string>

#include "encoding/cp1251.h"
#include "files/backup.h"
#include "files/locked_file.h"
#include "files/temporary_file.h"
#include "teacher/block_labels.h"

namespace tariff {

namespace {

bool holds_teacher(std::string_view bytes) {
    static const std::string opening = to_cp1251(labels::teacher).bytes;
    return bytes.starts_with(opening) || bytes.find("\r\n" + opening) != std::string_view::npos;
}

struct OpenFile {
    std::optional<LockedFile> file;
    std::string before;
};

std::optional<WriteFailure> open_and_read(const std::filesystem::path& path, IfMissing if_missing, Flush flush,
                                          OpenFile& out) {
    auto opened = LockedFile::open(path, if_missing, flush);
    if (auto* failure = std::get_if<WriteFailure>(&opened)) return *failure;
    out.file.emplace(std::move(std::get<LockedFile>(opened)));
    auto bytes = out.file->read_from(0);
    if (auto* failure = std::get_if<WriteFailure>(&bytes)) return *failure;
    out.before = std::move(std::get<std::string>(bytes));
    return std::nullopt;
}

}  // namespace

// The title is written whole under a temporary name and renamed over the
// statement (`LockedFile::replace`), so a kill leaves the old statement or the
// new title, never an empty file or half a title. A statement whose name
// cannot be renamed over (an append-only file) is left whole, as it was.
RestartResult restart_statement(const std::filesystem::path& statement, std::string_view title, Flush flush) {
    RestartResult result;
    const auto fail = [&](WriteFailure failure) {
        result.failure = std::move(failure);
        result.failed_file = statement;
        return result;
    };
    const std::filesystem::path folder = statement.parent_path();
    remove_stale_temporaries(folder);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(statement, ec))) {
        auto written = write_temporary(folder, title, {}, flush);
        if (auto* failure = std::get_if<WriteFailure>(&written)) return fail(std::move(*failure));
        WriteFailure failure;
        const NewName named = rename_to_new(std::get<std::filesystem::path>(written), statement, failure);
        if (named == NewName::Failed) return fail(std::move(failure));
        if (named == NewName::Given) {
            if (flush == Flush::ToDisk)
                if (auto failed = sync_folder(folder)) {
                    std::filesystem::remove(statement, ec);
                    return fail(std::move(*failed));
                }
            return result;
        }
        // another writer made it meanwhile: start it anew as any other
        std::filesystem::remove(std::get<std::filesystem::path>(written), ec);
    }
    OpenFile st;
    if (auto failure = open_and_read(statement, IfMissing::Fail, flush, st)) return fail(std::move(*failure));
    if (holds_teacher(st.before)) {
        auto kept = keep_numbered_copy(statement, st.before, flush);
        if (auto* failure = std::get_if<WriteFailure>(&kept)) return fail(std::move(*failure));
        result.copy = std::get<std::filesystem::path>(kept);
    }
    const auto drop_copy = [&] {
        if (result.copy && std::filesystem::remove(*result.copy, ec)) result.copy.reset();
    };
    if (auto failure = st.file->replace(title, flush)) {
        drop_copy();
        return fail(std::move(*failure));
    }
    if (flush == Flush::ToDisk)
        if (auto failure = sync_folder(folder)) {
            // the title may not last: the old bytes go back under the name
            auto back = write_temporary(folder, st.before, statement, flush);
            result.put_back_failed = std::holds_alternative<WriteFailure>(back) ||
                                     rename_over(std::get<std::filesystem::path>(back), statement).has_value();
            if (!result.put_back_failed) drop_copy();
            return fail(std::move(*failure));
        }
    // the old file has left the name: what its handle says on closing no longer matters
    st.file.reset();
    return result;
}

}  // namespace tariff
