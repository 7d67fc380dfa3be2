#include "consolidation/school_order.h"

#include <cstdint>
#include <string>
#include <vector>

#include "encoding/utf8.h"

namespace tariff {

namespace {

constexpr std::u32string_view small_letters = U"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя";
constexpr std::u32string_view capitals = U"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ";

// Each character's place, in four ranks: blanks and punctuation before the
// digits, a digit run as one number, other characters by their code, a
// Ukrainian letter by the alphabet.
constexpr std::uint64_t rank(std::uint64_t r) { return r << 56; }

}  // namespace

SchoolKey school_key(std::string_view name) {
    constexpr std::uint64_t numbers = rank(1), others = rank(2), letters = rank(3);
    std::vector<std::uint64_t> key;
    for (std::size_t i = 0; i < name.size();) {
        if (name[i] >= '0' && name[i] <= '9') {
            std::uint64_t value = 0;
            for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
                value = value < (1ULL << 38) ? value * 10 + static_cast<unsigned>(name[i] - '0') : value;
            key.push_back(numbers + value);
            continue;
        }
        const char32_t c = next_character(name, i);
        std::size_t at = small_letters.find(c);
        if (at == std::u32string_view::npos) at = capitals.find(c);
        if (at != std::u32string_view::npos)
            key.push_back(letters + at);
        else
            key.push_back(c < U'0' ? c : others + c);
    }
    return key;
}

bool school_before(std::string_view a, std::string_view b) {
    const SchoolKey ka = school_key(a), kb = school_key(b);
    if (ka != kb) return ka < kb;
    return a < b;
}

}  // namespace tariff
