/*
 * Turns decimal figures into whole hundredths, and hundredths into text with a decimal comma.
 * hundredths_of trims the figure, has decimal_of split it into sign, digits and point position,
 * then builds the integer digit by digit, testing for overflow at every step. hours_text is
 * money_text with the trailing zeros cut.
 */
#include "official_list/kopecks.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace tariff {

namespace {

constexpr Hundredths most = std::numeric_limits<Hundredths>::max();

// The magnitude is 0.digits times ten to the power point: 1536.7 is held as 15367 with point 4,
// and 2.5E-16 as 25 with point -15.
struct Decimal {
    bool negative = false;
    std::string digits;  // without the point
    long point = 0;      // digits before the point, the exponent included
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "[-]digits[.digits][E[+|-]digits]", as num_to_text writes a finite number.
std::optional<Decimal> decimal_of(std::string_view text) {
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    bool seen_point = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '.' && !seen_point) {
            seen_point = true;
        } else if (c >= '0' && c <= '9') {
            d.digits += c;
            d.point += seen_point ? 0 : 1;
        } else {
            return std::nullopt;
        }
    }
    if (d.digits.empty()) return std::nullopt;
    if (i == text.size()) return d;
    std::string_view exponent = text.substr(i + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    int e = 0;
    const auto [end, error] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), e);
    if (exponent.empty() || error != std::errc() || end != exponent.data() + exponent.size()) return std::nullopt;
    // The limit also bounds the digit loop in hundredths_of, which runs point + 2 times.
    if (e > 1000 || e < -1000) e = e > 0 ? 1000 : -1000;  // far beyond any fit either way
    d.point += e;
    return d;
}

bool times_ten_plus(Hundredths& value, int digit) {
    // Tested before multiplying, because signed overflow is undefined.
    if (value > (most - digit) / 10) return false;
    value = value * 10 + digit;
    return true;
}

}  // namespace

std::optional<Hundredths> hundredths_of(std::string_view figure) {
    const std::optional<Decimal> d = decimal_of(trimmed(figure));
    if (!d) return std::nullopt;
    // the digits that stand before the second decimal's end, and the one after it
    const long kept = d->point + 2;
    const auto size = static_cast<long>(d->digits.size());
    Hundredths value = 0;
    // For 1536.7 kept is 6, so its five digits and one padding zero give 153670. For 2.5E-16 kept
    // is negative and the loop does not run.
    for (long i = 0; i < kept; ++i) {
        const int digit = i < size && i >= 0 ? d->digits[static_cast<std::size_t>(i)] - '0' : 0;
        if (!times_ten_plus(value, digit)) return std::nullopt;
    }
    const int next = kept >= 0 && kept < size ? d->digits[static_cast<std::size_t>(kept)] - '0' : 0;
    // For -.005 the two kept digits give 0 and the next digit 5 raises it to 1; the sign goes on
    // last, giving -1.
    if (next >= 5) {
        if (value == most) return std::nullopt;
        ++value;
    }
    return d->negative ? -value : value;
}

bool add_hundredths(Hundredths& total, Hundredths amount) {
    // The amount is moved to the limit's side, so the test itself cannot overflow.
    if (amount > 0 ? total > most - amount : total < std::numeric_limits<Hundredths>::min() - amount) return false;
    total += amount;
    return true;
}

std::string money_text(Hundredths kopecks, std::string_view thousands) {
    // the magnitude as unsigned, where the most negative number has room too
    std::uint64_t magnitude =
        kopecks < 0 ? 0 - static_cast<std::uint64_t>(kopecks) : static_cast<std::uint64_t>(kopecks);
    const std::string cents = std::to_string(magnitude % 100);
    const std::string whole = std::to_string(magnitude / 100);
    std::string text = kopecks < 0 ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: in 1536 before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) text += thousands;
        text += whole[i];
    }
    return text + "," + (cents.size() < 2 ? "0" : "") + cents;
}

std::string hours_text(Hundredths hours) {
    std::string text = money_text(hours, {});
    while (text.ends_with('0')) text.pop_back();
    // The comma has stopped the loop above, so 1000 goes from 10,00 to a bare 10 and keeps the
    // zero of its whole part.
    if (text.ends_with(',')) text.pop_back();
    return text;
}

}  // namespace tariff
