#include "files/restart.h"

#include <string>

#include "encoding/cp1251.h"
#include "files/backup.h"
#include "files/locked_file.h"

namespace tariff {

namespace {

bool holds_teacher(std::string_view bytes) {
    static const std::string opening = to_cp1251("Вчитель: ").bytes;
    return bytes.starts_with(opening) || bytes.find("\r\n" + opening) != std::string_view::npos;
}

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

}  // namespace

RestartResult restart_statement(const std::filesystem::path& statement, std::string_view title, Flush flush) {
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
}

}  // namespace tariff
