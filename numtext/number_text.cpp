#include "numtext/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tar {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Only std::from_chars converts, so the machine's language settings never
// change what a text reads as.
double text_to_num(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    }

    std::size_t i = 0;
    const std::size_t n = s.size();
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // from_chars takes no "+", so the sign is read here and applied at the end.
    const std::size_t start = i;

    // order is the decimal exponent of the leading digit plus one; it only
    // tells an overflow from an underflow below.
    bool point = false, any_digit = false, nonzero = false;
    long long order = 0;
    for (; i < n; ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            any_digit = true;
            if (!point && (nonzero || c != '0')) ++order;
            if (point && !nonzero && c == '0') --order;
            nonzero = nonzero || c != '0';
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any_digit) return 0.0;

    // An exponent letter counts only when a digit follows it and its sign.
    std::size_t end = i;
    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        const bool exp_negative = j < n && s[j] == '-';
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && is_digit(s[j])) {
            for (; j < n && is_digit(s[j]); ++j)
                exponent = std::min(exponent * 10 + (s[j] - '0'), 1'000'000'000LL);
            if (exp_negative) exponent = -exponent;
            end = j;
        }
    }

    double value = 0.0;
    const auto result = std::from_chars(s.data() + start, s.data() + end, value);
    // Beyond the range of a double from_chars leaves the value unset: a number
    // too large reads as infinity, one too small as zero, both keeping the sign.
    if (result.ec == std::errc::result_out_of_range)
        value = order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// Magnitudes whose leading digit lies at 10^-15 up to 10^14 (after rounding to
// 15 digits) are written plainly, so every whole number of up to 15 digits is
// written in full. Outside that the mantissa is written with its point after
// the first digit and no trailing zeros, then "E", a "-" for a negative
// exponent and the exponent's digits: " 1E15", " 1.5E20", "-2.5E-16". No "+"
// is ever written. Infinity and NaN write as " inf", "-inf" and " nan", which
// text_to_num reads as 0.
std::string num_to_text(double number) {
    if (std::isnan(number)) return " nan";
    std::string text(1, number < 0 ? '-' : ' ');
    if (std::isinf(number)) return text + "inf";
    if (number == 0) return text + '0';

    // d.dddddddddddddde±x: the exact value rounded to 15 digits, ties to even.
    char buf[32];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(number), std::chars_format::scientific, 14).ptr;
    std::string digits(1, buf[0]);
    digits.append(buf + 2, buf + 16);
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    std::from_chars(buf + 18, end, exponent);
    if (buf[17] == '-') exponent = -exponent;

    if (exponent >= -15 && exponent < 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else if (exponent >= 0 && exponent < 15) {
        const auto point_at = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= point_at) {
            text += digits;
            text.append(point_at - digits.size(), '0');
        } else {
            text += digits.substr(0, point_at);
            text += '.';
            text += digits.substr(point_at);
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) text += '.' + digits.substr(1);
        text += exponent < 0 ? "E-" : "E";
        text.append(buf + 18, static_cast<std::size_t>(end - (buf + 18)));
    }
    return text;
}

bool is_finite_text(std::string_view text) { return !text.ends_with("inf") && !text.ends_with("nan"); }

void add_to_total(std::string& total, double number) {
    total = num_to_text(text_to_num(total) + number);
}

}  // namespace tar
