#include "statement/control_characters.h"

namespace tariff {

std::optional<ControlCharacter> control_character(const LineBlock& block) {
    for (const LineBlock::Copied& c : block.copied_fields())
        for (const char ch : c.text) {
            const auto u = static_cast<unsigned char>(ch);
            // UTF-8 never puts a byte below 0x80 inside another character; a
            // tab breaks no line, and a number box reads past it
            if ((u < 0x20 && u != '\t') || u == 0x7F) return ControlCharacter{u, c.field};
        }
    return std::nullopt;
}

}  // namespace tariff
