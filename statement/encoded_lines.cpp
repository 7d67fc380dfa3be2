#include "statement/encoded_lines.h"

#include "encoding/cp1251.h"

namespace tariff {

EncodedLines encode_lines(const LineBlock& block) {
    std::size_t size = 0;
    for (const std::string& l : block.lines()) size += l.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& l : block.lines()) {
        text += l;
        text += "\r\n";
    }
    Cp1251Text encoded = to_cp1251(text);
    if (!encoded.unencodable) return {std::move(encoded.bytes), std::nullopt};
    for (const LineBlock::Copied& c : block.copied_fields())
        if (const auto bad = to_cp1251(c.text).unencodable) return {{}, Unencodable{*bad, c.field}};
    return {{}, Unencodable{*encoded.unencodable, std::nullopt}};
}

bool append_encoded_lines(const LineBlock& block, std::string& bytes) {
    std::size_t size = bytes.size();
    for (const std::string& l : block.lines()) size += l.size() + 2;
    bytes.reserve(size);
    for (const std::string& l : block.lines()) {
        if (append_as_cp1251(bytes, l)) return false;
        bytes += "\r\n";
    }
    return true;
}

bool encodes_as(const LineBlock& block, std::string_view bytes) {
    for (const std::string& l : block.lines()) {
        const auto size = encoded_prefix(l, bytes);
        if (!size || !bytes.substr(*size).starts_with("\r\n")) return false;
        bytes.remove_prefix(*size + 2);
    }
    return bytes.empty();
}

}  // namespace tariff
