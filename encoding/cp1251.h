#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tariff {

struct Cp1251Text {
    std::string bytes;                    // the text in Windows-1251
    std::optional<char32_t> unencodable;  // the first character the code page lacks
};

// Encodes UTF-8 text in Windows-1251. A byte sequence that is not UTF-8 counts
// as the character U+FFFD, which the code page lacks.
Cp1251Text to_cp1251(std::string_view utf8);
// The same, appended to bytes: the first character the code page lacks, the
// bytes then ending with the text before it.
std::optional<char32_t> append_as_cp1251(std::string& out, std::string_view utf8);

// Whether the bytes start with the text in Windows-1251, every character of it
// encodable: how many bytes it took if so. Compares as it goes, so that a text
// is matched against bytes already written without encoding it into a copy.
std::optional<std::size_t> encoded_prefix(std::string_view utf8, std::string_view bytes);

// Decodes Windows-1251 bytes to UTF-8 (0x98, the one unassigned code, gives U+FFFD).
std::string cp1251_to_utf8(std::string_view bytes);
// The same, appended to a text, so that a reader of many lines reuses one.
void append_cp1251_as_utf8(std::string& out, std::string_view bytes);

}  // namespace tariff
