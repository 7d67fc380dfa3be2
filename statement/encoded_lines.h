#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "statement/line_block.h"
#include "teacher/field.h"

namespace tariff {

struct Unencodable {
    char32_t character;
    std::optional<Field> field;  // the field whose text holds it; none for a fixed text
};

struct EncodedLines {
    std::string bytes;  // Windows-1251, CR LF after every line
    std::optional<Unencodable> unencodable;
};

// Encodes the lines for the file; a character without a Windows-1251 code is
// named together with the first copied field that holds such a character.
EncodedLines encode_lines(const LineBlock& block);

// The lines encoded for the file, appended to bytes: false, the bytes then
// ending somewhere inside the block, where a character has no
// Windows-1251 code.
bool append_encoded_lines(const LineBlock& block, std::string& bytes);

// Whether the lines, encoded for the file, are exactly these bytes (those of
// a block as written, never empty): byte for byte what comparing
// encode_lines(block).bytes with them tells, without making the copy.
bool encodes_as(const LineBlock& block, std::string_view bytes);

}  // namespace tariff
