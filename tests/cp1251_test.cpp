/*
 * Pins down the conversion between UTF-8 and Windows-1251 in both directions. Single bytes and
 * known characters must survive the round trip, while text that cannot be encoded must report the
 * first offending code point. The last test holds encoded_prefix to the result of to_cp1251, so
 * that matching in place and encoding first cannot drift apart.
 */
#include "encoding/cp1251.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tariff {
namespace {

TEST(Cp1251, EveryAssignedByteRoundTrips) {
    for (int b = 0; b <= 0xFF; ++b) {
        // 0x98 is the one byte the code page leaves unassigned, so it has no character to come
        // back from; the next test covers it.
        if (b == 0x98) continue;
        // Built by length because byte 0 would end a C string and leave nothing to convert.
        const std::string byte(1, static_cast<char>(b));
        const auto back = to_cp1251(cp1251_to_utf8(byte));
        EXPECT_EQ(back.unencodable, std::nullopt) << "byte " << b;
        EXPECT_EQ(back.bytes, byte) << "byte " << b;
    }
}

TEST(Cp1251, UnassignedByteDecodesToReplacement) { EXPECT_EQ(cp1251_to_utf8("\x98"), "\uFFFD"); }

struct Mapping {
    std::string_view utf8;
    char byte;
};

TEST(Cp1251, KnownCharactersMapBothWays) {
    // The Latin I (0x49) and the Ukrainian U+0406 (0xB2) look alike but must keep different bytes.
    const Mapping table[] = {
        {"А", '\xC0'}, {"я", '\xFF'}, {"\u0406", '\xB2'}, {"\u0456", '\xB3'}, {"Ї", '\xAF'},      {"Ґ", '\xA5'},
        {"Є", '\xAA'}, {"№", '\xB9'}, {"€", '\x88'},      {"\u2019", '\x92'}, {"\u00A0", '\xA0'}, {"I", '\x49'},
    };
    for (const auto& m : table) {
        const std::string byte(1, m.byte);
        const auto encoded = to_cp1251(m.utf8);
        EXPECT_EQ(encoded.unencodable, std::nullopt) << m.utf8;
        EXPECT_EQ(encoded.bytes, byte) << m.utf8;
        EXPECT_EQ(cp1251_to_utf8(byte), m.utf8);
    }
}

struct Lacking {
    std::string_view utf8;
    // The code point expected in unencodable: the character itself when the UTF-8 is well formed,
    // U+FFFD when it is not.
    char32_t first;
};

TEST(Cp1251, ReportsFirstCharacterTheCodePageLacks) {
    // Rows pair the edges of valid UTF-8 with their neighbours: F4 8F BF BF is U+10FFFF and is
    // reported as itself, while F4 90 80 80 would be 0x110000 and gives U+FFFD. In the row with
    // two foreign characters, the earlier one is expected. The literal C3 followed by A is split
    // because a hex escape would otherwise swallow the A as another digit.
    const Lacking table[] = {
        {"ß", U'\u00DF'},  // its code in Latin-1 is Я here
        {"α", U'\u03B1'},
        {"\xC2\x80", U'\u0080'},      // shortest two-byte form
        {"\xE0\xA0\x80", U'\u0800'},  // shortest three-byte form
        {"\xEF\xBF\xBF", U'\uFFFF'},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
        {"Кількість 中 α", U'\u4E2D'},
        {"😀", U'\U0001F600'},
        {"\xC3", U'\uFFFD'},          // truncated at the end
        {"\xE2\x82 год", U'\uFFFD'},  // truncated before ASCII
        {"\xC3"
         "A",
         U'\uFFFD'},              // lead byte then ASCII
        {"\x80", U'\uFFFD'},      // stray continuation
        {"\xC0\xAF", U'\uFFFD'},  // overlong '/'
        {"\xE0\x80\xAF", U'\uFFFD'},
        {"\xF0\x80\x80\xAF", U'\uFFFD'},
        {"\xED\xA0\x80", U'\uFFFD'},      // surrogate
        {"\xF4\x90\x80\x80", U'\uFFFD'},  // above U+10FFFF
        {"\xF5\x80\x80\x80", U'\uFFFD'},
    };
    for (const auto& l : table) {
        EXPECT_EQ(to_cp1251(l.utf8).unencodable, l.first) << l.utf8;
    }
}

TEST(Cp1251, UkrainianSentence) {
    // The numerals are written with the Cyrillic letter, so they become B2 bytes and not the 49 of
    // a Latin I.
    const std::string_view text = "Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг";
    const std::string_view bytes =
        "\xD2\xE0\xF0\xE8\xF4\xB3\xEA\xE0\xF6\xB3\xFF \xC7\xCE\xD8 \xB2 - \xB2\xB2\xB2"
        " \xF1\xF2. \xF1\xEC\xF2 \xC7\xEE\xF0\xE5\xEB\xF3\xE3";
    const auto encoded = to_cp1251(text);
    EXPECT_EQ(encoded.unencodable, std::nullopt);
    EXPECT_EQ(encoded.bytes, bytes);
    EXPECT_EQ(cp1251_to_utf8(bytes), text);
}

// Matching a text against bytes tells what encoding it and comparing would.
TEST(Cp1251, EncodedPrefixAgreesWithEncoding) {
    const std::vector<std::string> texts{"",
                                         "Ставка: 4735",
                                         "Тарифікація ЗОШ І - ІІІ ст. № 2 «ґ»",
                                         "\xE2\x82 год",
                                         "\xC3"
                                         "A",
                                         "\xC0\xAF",
                                         "a\xD0",
                                         "日本",
                                         "\u0098",
                                         "€ … ’"};
    for (const std::string& text : texts) {
        const Cp1251Text encoded = to_cp1251(text);
        // Bytes after the match must not count: the result is the length of the encoded text, not
        // of the buffer.
        const auto whole = encoded_prefix(text, encoded.bytes + "\r\nrest");
        if (encoded.unencodable) {
            EXPECT_EQ(whole, std::nullopt) << text;
            continue;
        }
        EXPECT_EQ(whole, encoded.bytes.size()) << text;
        EXPECT_EQ(encoded_prefix(text, encoded.bytes), encoded.bytes.size()) << text;
        // An empty text matches anything with length 0, and it has no last byte to drop or change
        // below.
        if (encoded.bytes.empty()) continue;
        EXPECT_EQ(encoded_prefix(text, encoded.bytes.substr(0, encoded.bytes.size() - 1)), std::nullopt) << text;
        std::string changed = encoded.bytes;
        // Flipping the lowest bit always gives a different byte: the final 5 of the first sum,
        // 0x35, becomes 4, 0x34.
        changed.back() = static_cast<char>(changed.back() ^ 1);
        EXPECT_EQ(encoded_prefix(text, changed), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace tariff
