#include "encoding/path_text.h"

namespace tariff {

std::filesystem::path path_from_utf8(std::string_view utf8) {
    // the char8_t form is read as UTF-8 everywhere; a plain char string would
    // be taken in the Windows ANSI code page there
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string path_to_utf8(const std::filesystem::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

}  // namespace tariff
