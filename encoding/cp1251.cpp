#include "encoding/cp1251.h"

#include "encoding/utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tariff {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// Characters of the bytes 0x80..0xFF; 0x98 is unassigned and stands as U+FFFD.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

struct Reverse {
    char16_t code;
    unsigned char byte;
};

// kHigh sorted by character, built at compile time so the two cannot drift apart.
constexpr auto kReverse = [] {
    std::array<Reverse, 127> r{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] != kReplacement) {
            r[n++] = {kHigh[i], static_cast<unsigned char>(0x80 + i)};
        }
    }
    std::sort(r.begin(), r.end(), [](Reverse a, Reverse b) { return a.code < b.code; });
    return r;
}();

// The bytes of the characters written in two bytes of UTF-8 (U+0080 to
// U+07FF: all the Cyrillic letters), by lead and continuation byte; 0 for
// none. Built at compile time from kHigh like kReverse.
constexpr std::size_t kTwoByteLeads = 0xDF - 0xC2 + 1;

constexpr auto kTwoByte = [] {
    std::array<unsigned char, kTwoByteLeads * 64> t{};
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] >= 0x80 && kHigh[i] < 0x800) {
            const std::size_t lead = kHigh[i] >> 6;  // 2 for the lead byte 0xC2
            t[(lead - 2) * 64 + (kHigh[i] & 0x3F)] = static_cast<unsigned char>(0x80 + i);
        }
    return t;
}();

std::optional<unsigned char> encode(char32_t c) {
    if (c >= 0x0410 && c <= 0x044F) {  // А..я, most of any Ukrainian text
        return static_cast<unsigned char>(c - 0x0410 + 0xC0);
    }
    auto it = std::lower_bound(kReverse.begin(), kReverse.end(), c, [](Reverse e, char32_t v) { return e.code < v; });
    if (it == kReverse.end() || it->code != c) {
        return std::nullopt;
    }
    return it->byte;
}

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Stops at the first character the code page lacks, as the text can no longer be
// written faithfully: bytes then hold only the text before it.
Cp1251Text to_cp1251(std::string_view utf8) {
    Cp1251Text result;
    result.unencodable = append_as_cp1251(result.bytes, utf8);
    return result;
}

std::optional<char32_t> append_as_cp1251(std::string& out, std::string_view utf8) {
    // a character never takes fewer bytes in UTF-8, so the bytes are written
    // into room made once; a teacher block is several kilobytes
    const std::size_t before = out.size();
    out.resize(before + utf8.size());
    char* const begin = out.data() + before;
    char* o = begin;
    std::optional<char32_t> unencodable;
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            *o++ = static_cast<char>(lead);
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < n) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            const unsigned char byte =
                continuation(next) ? kTwoByte[std::size_t{lead - 0xC2u} * 64 + (next & 0x3F)] : 0;
            if (byte != 0) {
                *o++ = static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        const char32_t c = next_character(utf8, i);
        const auto byte = encode(c);
        if (!byte) {
            unencodable = c;
            break;
        }
        *o++ = static_cast<char>(*byte);
    }
    out.resize(before + static_cast<std::size_t>(o - begin));
    return unencodable;
}

// The same walk as to_cp1251, each byte compared where it would be written.
std::optional<std::size_t> encoded_prefix(std::string_view utf8, std::string_view bytes) {
    std::size_t i = 0, at = 0;
    const std::size_t n = utf8.size(), size = bytes.size();
    while (i < n) {
        if (at == size) return std::nullopt;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto written = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            if (written != lead) return std::nullopt;
            ++at;
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < n) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            const unsigned char byte =
                continuation(next) ? kTwoByte[std::size_t{lead - 0xC2u} * 64 + (next & 0x3F)] : 0;
            if (byte != 0) {
                if (written != byte) return std::nullopt;
                ++at;
                i += 2;
                continue;
            }
        }
        const auto byte = encode(next_character(utf8, i));
        if (!byte || written != *byte) return std::nullopt;
        ++at;
    }
    return at;
}

std::string cp1251_to_utf8(std::string_view bytes) {
    std::string out;
    append_cp1251_as_utf8(out, bytes);
    return out;
}

// Every byte's UTF-8, built at compile time from kHigh: at most three bytes.
struct Utf8Of {
    std::array<char, 3> bytes;
    unsigned char size;
};

constexpr auto kUtf8 = [] {
    std::array<Utf8Of, 256> t{};
    for (std::size_t b = 0; b < 0x80; ++b) t[b] = {{static_cast<char>(b), 0, 0}, 1};
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        const char16_t c = kHigh[i];
        t[0x80 + i] = c < 0x800
                          ? Utf8Of{{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2}
                          : Utf8Of{{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                                    static_cast<char>(0x80 | (c & 0x3F))},
                                   3};
    }
    return t;
}();

void append_cp1251_as_utf8(std::string& out, std::string_view bytes) {
    const std::size_t start = out.size();
    out.resize(start + bytes.size() * 3);
    char* at = out.data() + start;
    for (const char ch : bytes) {
        const Utf8Of& u = kUtf8[static_cast<unsigned char>(ch)];
        at[0] = u.bytes[0];
        at[1] = u.bytes[1];
        at[2] = u.bytes[2];
        at += u.size;
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

}  // namespace tariff
