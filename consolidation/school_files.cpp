#include "consolidation/school_files.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "consolidation/school_order.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "files/system_reason.h"

namespace tariff {

namespace {

constexpr std::string_view opening = "Тарифікація ";
constexpr std::string_view ending = ".txt";
constexpr std::string_view copy_opening = " (копія ";

// " (копія 12)" at the end of a school's name: a copy the program kept.
bool names_a_copy(std::string_view school) {
    if (!school.ends_with(')')) return false;
    const std::size_t at = school.rfind(copy_opening);
    if (at == std::string_view::npos) return false;
    const std::string_view number =
        school.substr(at + copy_opening.size(), school.size() - 1 - at - copy_opening.size());
    return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<std::string> school_of_file_name(const std::string& file_name) {
    const std::string_view name = file_name;
    if (!name.starts_with(opening) || !name.ends_with(ending) || name.size() <= opening.size() + ending.size())
        return std::nullopt;
    const std::string_view school = name.substr(opening.size(), name.size() - opening.size() - ending.size());
    if (names_a_copy(school)) return std::nullopt;
    return std::string(school);
}

std::variant<std::vector<SchoolFile>, std::string> school_files(const std::filesystem::path& folder) {
    std::vector<SchoolFile> found;
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder, ec);
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        const std::filesystem::path& file = entries->path();
        // a folder under such a name is a subfolder, not looked into; anything else is tried and named
        if (entries->is_directory(ec) && !entries->is_symlink(ec)) continue;
        if (auto school = school_of_file_name(path_to_utf8(file.filename())))
            found.push_back({file, std::move(*school)});
    }
#ifdef _WIN32
    if (ec) return read_reason(static_cast<unsigned long>(ec.value()), {});
#else
    if (ec) return read_reason(ec.value());
#endif
    // in school_before's order, each name's key made once rather than at every comparison
    std::vector<std::pair<SchoolKey, std::size_t>> keyed;
    keyed.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) keyed.emplace_back(school_key(found[i].school), i);
    std::ranges::sort(keyed, [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return found[a.second].school < found[b.second].school;
    });
    std::vector<SchoolFile> sorted;
    sorted.reserve(found.size());
    for (const auto& [key, i] : keyed) sorted.push_back(std::move(found[i]));
    return sorted;
}

}  // namespace tariff
