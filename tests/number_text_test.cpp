/*
 * Pins down how amounts turn into text and back. num_to_text writes a blank or a minus, then at
 * most fifteen significant digits; text_to_num reads the number a text begins with and drops the
 * rest; add_to_total keeps a running total as such text, so it is rounded at every step. Tables of
 * examples fix the single cases, and large random samples then check that a written number reads
 * back as its fifteen-digit value. The last test changes the locale of the whole process and has
 * to put it back.
 */
#include "number_text/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

namespace {

using tariff::add_to_total;
using tariff::num_to_text;
using tariff::text_to_num;

constexpr double inf = std::numeric_limits<double>::infinity();

// The first character is the sign's place: a blank for zero and above, also for -0.0, and a minus
// below zero. No zero stands before a leading point. The form is chosen after rounding:
// 999999999999999.9 rounds to sixteen digits and is written 1E15, while 9.9999999999999995e-16
// rounds up to 1E-15 and stays in plain decimals.
TEST(NumToText, WritesExamples) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {1397 * 1.1, " 1536.7"},
        {1397 * 0.1, " 139.7"},
        {(5.0 / 18) * 1397, " 388.055555555556"},
        {(7.0 / 18) * 1397, " 543.277777777778"},
        {1397, " 1397"},
        {1397 * 0.25, " 349.25"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {-0.25, "-.25"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-1397, "-1397"},
        {1551 * 1.1, " 1706.1"},
        {450.14444444444445, " 450.144444444444"},
        {123456789012345, " 123456789012345"},
        {0.000123, " .000123"},
        {1500, " 1500"},
        // Exact ties at the fifteenth digit go to the even digit.
        {1000000000000005, " 1E15"},
        {10000000000000.25, " 10000000000000.2"},
        {10000000000000.75, " 10000000000000.8"},
        // The switch to exponent form, also where rounding carries over it.
        {999999999999999, " 999999999999999"},
        {999999999999999.9, " 1E15"},
        {-1.5e20, "-1.5E20"},
        {1e-15, " .000000000000001"},
        {9.9999999999999995e-16, " .000000000000001"},
        {2.5e-16, " 2.5E-16"},
        {1.0 / 3 * 1e-20, " 3.33333333333333E-21"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), " 1.79769313486232E308"},
        {inf, " inf"},
        {-inf, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), " nan"},
        // Amounts with few decimals, written from their whole number, and
        // the first ones past that which are rounded from their binary value.
        {0.0001, " .0001"},
        {0.00001, " .00001"},
        {165.55, " 165.55"},
        {123456789012.345, " 123456789012.345"},
        {1234567890123.456, " 1234567890123.46"},
        {100.00000000000001, " 100"},
    };
    for (const auto& c : cases) EXPECT_EQ(num_to_text(c.number), c.text) << c.number;
}

// Reading stops at the first character that cannot continue the number, and what was read so far
// counts: "5e+" is 5, "1.2.3" is 1.2, and "abc" is 0. Blanks, tabs and line feeds are passed over
// even between digits, but a carriage return or a no-break space ends the number. The largest
// double does not survive the trip: its fifteen-digit text lies above it and reads as infinity.
TEST(TextToNum, ReadsExamples) {
    struct Case {
        std::string text;
        double number;
    };
    const Case cases[] = {
        {"", 0},
        {"1397", 1397},
        {" 1536.7", 1536.7},
        {"4.5", 4.5},
        {"4,5", 4},
        {"1 397", 1397},
        {"12abc", 12},
        {"abc", 0},
        {"-.25", -0.25},
        {"1e3", 1000},
        {"20%", 20},
        {"   ", 0},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"1.2.3", 1.2},
        {"5.", 5},
        {"5e", 5},
        {"5e+", 5},
        {"5E-x", 5},
        {"-.5E+1", -5},
        {" - 1 . 5 e - 1 ", -0.15},
        {"1\r5", 1},
        {"1\t5", 15},
        {"1\n5", 15},
        {"1\u00A05", 1},
        {"+7", 7},
        {"+-7", 0},
        {"\u0663", 0},
        {"0x1", 0},
        {"inf", 0},
        {"-nan", 0},
        {"0.30000000000000000000000000000000001", 0.3},
        // Beyond the range of a double: infinity or zero, the sign kept.
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e99999999999999999999", inf},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"0.0001e-330", 0},
        {"100000e-400", 0},
        {"0e99999999999999999999", 0},
        {'1' + std::string(400, '0') + "e-50", inf},
        {'.' + std::string(400, '0') + "1e50", 0},
        {"1.79769313486232E308", inf},
        // Blanks after the number, and something after the blanks.
        {"18 ", 18},
        {"18 \t", 18},
        {"1e 5", 1e5},
        {". 5", 0.5},
        {"1e400 5", inf},
        {"20% 5", 20},
        {std::string(70, ' ') + "1 2", 12},
    };
    for (const auto& c : cases) {
        const double got = text_to_num(c.text);
        EXPECT_EQ(got, c.number) << '"' << c.text << '"';
        // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign is compared on its own: "-1e-400"
        // must give -0.0, but a lone "-" must give plain 0.
        EXPECT_EQ(std::signbit(got), std::signbit(c.number)) << '"' << c.text << '"';
    }
}

// The total lives as text, so what rounding cuts off is lost to the next addition. Three thirds
// give .333333333333333, then .666666666666666 and .999999999999999, where a sum kept in a double
// would print 1.
TEST(AddToTotal, RoundsTheTotalAfterEveryAddition) {
    struct Case {
        const char* start;
        std::vector<double> numbers;
        std::vector<std::string> totals;
    };
    const Case cases[] = {
        {"0", {0}, {" 0"}},
        {"0",
         {0.3333333333333333333, 0.3333333333333333333, 0.3333333333333333333},
         {" .333333333333333", " .666666666666666", " .999999999999999"}},
        {" 1706.1", {1845.8000000000002}, {" 3551.9"}},
        {"0", {100.5, 200.25}, {" 100.5", " 300.75"}},
        {"0", {-0.25, 0.25}, {"-.25", " 0"}},
    };
    for (const auto& c : cases) {
        std::string total = c.start;
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            add_to_total(total, c.numbers[i]);
            EXPECT_EQ(total, c.totals[i]) << "start \"" << c.start << "\", addition " << i + 1;
        }
    }
}

// The double nearest to x rounded to 15 significant digits.
double fifteen_digit_value(double x) {
    // The longest text, such as -1.79769313486232e+308, takes 22 characters. Precision 14 counts
    // the digits after the point, which makes fifteen with the one before it.
    char buf[32];
    const char* end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    // from_chars leaves value as it was when the number is out of range, so infinity has to be
    // returned by hand below.
    double value = 0;
    // Only magnitudes just below the largest double round up beyond it.
    if (std::from_chars(buf, end, value).ec == std::errc::result_out_of_range) return std::copysign(inf, x);
    return value;
}

TEST(NumText, ReadsBackTheFifteenDigitValueOfWhatItWrites) {
    // The fixed seed makes the generator give the same numbers on every run, so a failure can be
    // repeated.
    std::mt19937_64 rng(20240901);
    std::vector<double> samples;
    const auto add_with_neighbours = [&](double x) {
        // One step towards zero and one away from it; x is positive at both places that call this,
        // and the negatives are added here.
        for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, inf)}) {
            samples.push_back(y);
            samples.push_back(-y);
        }
    };
    for (int i = 0; i < 200'000; ++i) {
        // Random bits spread the samples over the whole range of exponents. Infinity and NaN are
        // left out because they cannot read back: text_to_num gives 0 for "inf".
        const double x = std::bit_cast<double>(rng());
        if (std::isfinite(x)) samples.push_back(x);
    }
    // Biased exponents 963..1083 cover 1e-18..1e18, around the switch to exponent form.
    for (int i = 0; i < 100'000; ++i) {
        const std::uint64_t exponent = 963 + rng() % 121;
        // The exponent goes above the 52 bits of the fraction, and the shift by 12 leaves just 52
        // random bits, so the sign bit stays clear.
        samples.push_back(std::bit_cast<double>(exponent << 52 | (rng() >> 12)));
    }
    for (int k = -320; k <= 308; ++k) add_with_neighbours(std::pow(10.0, k));
    // Doubles nearest to a tie at the fifteenth digit, and their neighbours.
    std::uniform_int_distribution<std::int64_t> mantissa(100'000'000'000'000, 999'999'999'999'999);
    for (int k = -330; k <= 300; ++k) {
        for (int i = 0; i < 30; ++i) {
            // Fifteen digits followed by a 5 lie halfway between two fifteen-digit values, as
            // 1000000000000005 does. For the largest k the number overflows; from_chars reports
            // that and the sample is skipped.
            const std::string tie = std::to_string(mantissa(rng)) + "5e" + std::to_string(k);
            double x = 0;
            if (std::from_chars(tie.data(), tie.data() + tie.size(), x).ec == std::errc{} && x != 0)
                add_with_neighbours(x);
        }
    }

    for (double x : samples) {
        const std::string text = num_to_text(x);
        ASSERT_TRUE(text[0] == ' ' || text[0] == '-') << text;
        ASSERT_EQ(text_to_num(text), fifteen_digit_value(x)) << text;
    }
}

TEST(NumToText, WritesWholeNumbersOfUpToFifteenDigitsInFull) {
    std::mt19937_64 rng(7);
    for (int digits = 1; digits <= 15; ++digits) {
        // For three digits this is 1000, and the pick runs from 100 to 999. Fifteen digits stay
        // below 2^53, so every n is exact as a double.
        const auto top = static_cast<std::int64_t>(std::pow(10.0, digits));
        std::uniform_int_distribution<std::int64_t> pick(top / 10, top - 1);
        for (int i = 0; i < 1000; ++i) {
            const std::int64_t n = pick(rng);
            ASSERT_EQ(num_to_text(static_cast<double>(n)), ' ' + std::to_string(n));
            ASSERT_EQ(num_to_text(-static_cast<double>(n)), '-' + std::to_string(n));
        }
    }
}

TEST(NumText, IgnoresALocaleWithADecimalComma) {
    struct Restore {
        ~Restore() {
            std::locale::global(std::locale::classic());
            std::setlocale(LC_ALL, "C");
        }
    };
    bool found = false;
    // the Windows names first, for the build that runs under wine
    for (const char* name :
         {"Ukrainian_Ukraine.1251", "uk_UA.UTF-8", "uk_UA.utf8", "ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // setlocale returns null for a locale that is not installed. One that is installed still
        // counts only if its decimal mark is a comma, since otherwise the test would prove
        // nothing.
        if (!std::setlocale(LC_ALL, name) || *std::localeconv()->decimal_point != ',') continue;
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            // the C++ library of the Windows build knows only the "C" locale by name
        }
        // Set even when the C++ locale was not found, because setlocale has already put the
        // decimal comma in force for the C library.
        found = true;
        break;
    }
    // Stands before the skip, which returns from the test: the loop may have left some locale set
    // even when it found none with a comma.
    const Restore restore;
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";

    EXPECT_EQ(num_to_text(1397 * 1.1), " 1536.7");
    EXPECT_EQ(num_to_text(-1.5e20), "-1.5E20");
    EXPECT_EQ(text_to_num("4.5"), 4.5);
    EXPECT_EQ(text_to_num("4,5"), 4);
    std::string total = "0";
    add_to_total(total, 100.5);
    EXPECT_EQ(total, " 100.5");
}

}  // namespace
