#include "files/read_file.h"

#include "files/locked_file.h"

namespace tariff {

std::string too_large_text(ReadLimit limit) { return "файл завеликий (понад " + std::string(limit.words) + ")"; }

std::variant<std::string, ReadFailure> read_regular_file(const std::filesystem::path& file, ReadLimit limit,
                                                         ReadLock lock) {
    auto opened = LockedFile::open_to_read(file, lock);
    if (auto* failed = std::get_if<ReadFailure>(&opened)) return std::move(*failed);
    const LockedFile& f = std::get<LockedFile>(opened);
    const auto size = f.size();
    if (const auto* failed = std::get_if<WriteFailure>(&size)) return ReadFailure{failed->reason};
    if (std::get<std::uint64_t>(size) > limit.bytes) return ReadFailure{too_large_text(limit)};
    auto bytes = f.read_from(0);
    if (auto* failed = std::get_if<WriteFailure>(&bytes)) return ReadFailure{std::move(failed->reason)};
    // a writer outside the program may still make it grow while it is read
    if (std::get<std::string>(bytes).size() > limit.bytes) return ReadFailure{too_large_text(limit)};
    return std::move(std::get<std::string>(bytes));
}

}  // namespace tariff
