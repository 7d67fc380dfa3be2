#include "files/file_output.h"

#include "files/locked_file.h"
#include "files/system_reason.h"
#include "files/whole_append.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#endif

namespace tariff {

std::optional<WriteFailure> append_to_file(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    return append_whole(file, AppendPlan{bytes, {}, false, flush}).failure;
}

std::variant<AppendedBlock, WriteFailure> append_block(const std::filesystem::path& file, std::string_view bytes,
                                                       Flush flush, std::string_view opening) {
    AppendResult result = append_whole(file, AppendPlan{bytes, opening, false, flush});
    if (result.failure) return std::move(*result.failure);
    return std::move(*result.block);
}

std::optional<WriteFailure> cut_file(const std::filesystem::path& file, std::uint64_t length, Flush flush) {
    auto opened = LockedFile::open(file, IfMissing::Fail, flush);
    if (auto* failure = std::get_if<WriteFailure>(&opened)) return *failure;
    LockedFile& f = std::get<LockedFile>(opened);
    if (auto failure = f.cut(length)) return failure;
    if (flush == Flush::ToDisk)
        if (auto failure = f.sync()) return failure;
    return f.close();
}

std::optional<WriteFailure> remove_file(const std::filesystem::path& file) {
#ifdef _WIN32
    if (!DeleteFileW(file.c_str())) return WriteFailure{system_reason(GetLastError(), file)};
#else
    if (::unlink(file.c_str()) != 0) return WriteFailure{system_reason(errno)};
#endif
    return std::nullopt;
}

}  // namespace tariff
