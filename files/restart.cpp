#include "files/restart.h"

#include <string>

#include "encoding/cp1251.h"
#include "files/backup.h"
#include "files/locked_file.h"
#include "files/temporary_file.h"

namespace tariff {

namespace {

bool holds_teacher(std::string_view bytes) {
    static const std::string opening = to_cp1251("Вчитель: ").bytes;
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

#ifdef _WIN32
std::optional<WriteFailure> replace_bytes(LockedFile& f, std::string_view bytes, Flush flush) {
    if (auto failure = f.cut(0)) return failure;
    if (auto failure = f.append(bytes)) return failure;
    if (flush == Flush::ToDisk) return f.sync();
    return std::nullopt;
}

// A file already closed gets its bytes back only when it still holds what
// this command wrote.
std::optional<WriteFailure> put_back_closed(const std::filesystem::path& file, std::string_view written,
                                            std::string_view before, Flush flush) {
    auto opened = LockedFile::open(file, IfMissing::Fail, flush);
    if (auto* failure = std::get_if<WriteFailure>(&opened)) return *failure;
    LockedFile& f = std::get<LockedFile>(opened);
    const auto now = f.read_from(0);
    if (auto* failure = std::get_if<WriteFailure>(&now)) return *failure;
    if (std::get<std::string>(now) != written) return WriteFailure{"файл уже змінила інша програма"};
    if (auto failure = replace_bytes(f, before, flush)) return failure;
    return f.close();
}

// Undoes what a failed restart changed; records whether that worked.
void undo(OpenFile& statement, const std::optional<std::filesystem::path>& copy, bool changed, Flush flush,
          RestartResult& result) {
    if (statement.file && statement.file->created()) {
        statement.file->remove();
    } else if (changed && statement.file) {
        result.put_back_failed = replace_bytes(*statement.file, statement.before, flush).has_value();
    }
    result.copy = copy;
    std::error_code ec;
    if (copy && !result.put_back_failed && std::filesystem::remove(*copy, ec)) result.copy.reset();
}

#else
// The title is written whole under a temporary name and renamed over the
// statement while its lock is held, so a kill leaves the old statement or the
// new title, never an empty file or half a title. A statement whose name
// cannot be renamed over (an append-only file) is left whole, as it was.
RestartResult restart_by_rename(const std::filesystem::path& statement, std::string_view title, Flush flush) {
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
    auto written = write_temporary(folder, title, statement, flush);
    if (auto* failure = std::get_if<WriteFailure>(&written)) {
        drop_copy();
        return fail(std::move(*failure));
    }
    if (auto failure = rename_over(std::get<std::filesystem::path>(written), statement)) {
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
#endif

}  // namespace

RestartResult restart_statement(const std::filesystem::path& statement, std::string_view title, Flush flush) {
#ifndef _WIN32
    return restart_by_rename(statement, title, flush);
#else
    RestartResult result;
    const auto fail = [&](const std::filesystem::path& file, WriteFailure failure) {
        result.failure = std::move(failure);
        result.failed_file = file;
        return result;
    };
    OpenFile st;
    if (auto failure = open_and_read(statement, IfMissing::Create, flush, st)) return fail(statement, *failure);
    std::error_code ec;
    std::optional<std::filesystem::path> copy;
    if (holds_teacher(st.before)) {
        auto kept = keep_numbered_copy(statement, st.before, flush);
        if (auto* failure = std::get_if<WriteFailure>(&kept)) {
            undo(st, std::nullopt, false, flush, result);
            return fail(statement, *failure);
        }
        copy = std::get<std::filesystem::path>(kept);
    }
    if (auto failure = replace_bytes(*st.file, title, flush)) {
        undo(st, copy, true, flush, result);
        return fail(statement, *failure);
    }
    if (auto failure = st.file->close()) {
        result.put_back_failed = put_back_closed(statement, title, st.before, flush).has_value();
        result.copy = copy;
        if (copy && !result.put_back_failed && std::filesystem::remove(*copy, ec)) result.copy.reset();
        return fail(statement, *failure);
    }
    result.copy = copy;
    return result;
#endif
}

}  // namespace tariff
