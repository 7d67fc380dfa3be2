#include "files/data_folder.h"

#include <cstdlib>

#include "encoding/path_text.h"
#include "files/school_file_names.h"

namespace tariff {

std::filesystem::path default_data_folder() {
#ifdef _WIN32
    return std::filesystem::path(L"D:\\Tar");
#else
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Tar";
#endif
}

std::filesystem::path tariffication_path(const std::filesystem::path& folder, std::string_view school) {
    return school_file_path(folder, school, SchoolFile::Statement);
}

std::filesystem::path spreadsheet_path(const std::filesystem::path& folder, std::string_view school) {
    return school_file_path(folder, school, SchoolFile::Sheet);
}

std::optional<std::string> school_name_problem(std::string_view school) {
    // Windows' own set everywhere: the folder may be copied to Windows or to a stick
    constexpr std::string_view forbidden = "/\\<>:\"|?*";
    for (const char c : school) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return "Назва школи містить керівний символ (код " + std::to_string(u) +
                   "), якого не може бути в назві файлу. Виправте назву школи.";
        if (forbidden.find(c) != std::string_view::npos)
            return std::string("Назва школи містить символ «") + c +
                   "», якого не може бути в назві файлу тарифікації. Виправте назву школи.";
    }
    return std::nullopt;
}

}  // namespace tariff
