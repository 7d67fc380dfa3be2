#include "official_list/html_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tariff {

std::string html_escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

namespace {

constexpr int em = 1000;
constexpr int hyphen_width = 333;

// А to я (U+0410 to U+044F), the wider face's advance of each.
constexpr std::array<std::int16_t, 64> cyrillic{
    722, 718, 722, 566, 712, 666, 923, 626, 718,  718,  610, 701, 833, 722, 777,  718,  // А–П
    666, 722, 610, 635, 853, 666, 739, 702, 1004, 1019, 869, 979, 718, 718, 1031, 722,  // Р–Я
    556, 617, 614, 416, 634, 556, 708, 497, 614,  614,  500, 635, 739, 604, 610,  604,  // а–п
    610, 556, 489, 556, 875, 556, 614, 580, 833,  843,  729, 854, 614, 552, 854,  583,  // р–я
};

int latin_width(char32_t c) {
    switch (c) {
        case 'f':
        case 't': return 333;
        case 'i':
        case 'j':
        case 'l': return 277;
        case 'r': return 389;
        case 'm': return 889;
        case 'w': return 777;
        case 'I': return 277;
        case 'J': return 556;
        case 'M': return 833;
        case 'W': return 943;
        default: return c >= 'a' ? 610 : 777;
    }
}

int char_width(char32_t c) {
    if (c >= 0x410 && c <= 0x44F) return cyrillic[c - 0x410];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return latin_width(c);
    if (c >= '0' && c <= '9') return 556;
    switch (c) {
        case U'І':
        case U'Ї':
        case U'і':
        case U'ї': return 281;
        case U'Є': return 718;
        case U'є': return 552;
        case U'Ґ': return 488;
        case U'ґ': return 446;
        case ' ':
        case ',':
        case '.':
        case ':':
        case '!':
        case '\'':
        case U'’':
        case U'ʼ': return 277;
        case ';': return 333;
        case '"': return 474;
        case '-':
        case '(':
        case ')':
        case '[':
        case ']':
        case '/': return 333;
        case U'\u2009':
        case U'\u202F': return 200;
        case U'–':
        case U'«':
        case U'»': return 556;
        case '%': return 889;
        case U'№': return 1114;
        case U'\u00AD': return 0;  // printed only where the line breaks at it
        default: return em;
    }
}

// The code points of a UTF-8 text; a byte that starts none counts as one.
template <typename Each>
void each_char(std::string_view text, Each each) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 1;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && at + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
        each(c);
        at += length;
    }
}

}  // namespace

int text_width(std::string_view text) {
    int width = 0;
    each_char(text, [&](char32_t c) { width += char_width(c); });
    return width;
}

int widest_piece(std::string_view text) {
    int widest = 0, piece = 0;
    each_char(text, [&](char32_t c) {
        if (c == ' ') {
            piece = 0;
            return;
        }
        if (c == U'\u00AD') {
            widest = std::max(widest, piece + hyphen_width);
            piece = 0;
            return;
        }
        piece += char_width(c);
        widest = std::max(widest, piece);
        if (c == '-') piece = 0;
    });
    return widest;
}

}  // namespace tariff
