#include "number_text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace tariff {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The value from_chars leaves unset beyond the range of a double: a number
// too large reads as infinity, one too small as zero. s starts at the digits.
double beyond_range(std::string_view s) {
    // order is the decimal exponent of the leading digit plus one
    std::size_t i = 0;
    const std::size_t n = s.size();
    bool point = false, nonzero = false;
    long long order = 0;
    for (; i < n; ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            if (!point && (nonzero || c != '0')) ++order;
            if (point && !nonzero && c == '0') --order;
            nonzero = nonzero || c != '0';
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        const bool exp_negative = j < n && s[j] == '-';
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        for (; j < n && is_digit(s[j]); ++j) exponent = std::min(exponent * 10 + (s[j] - '0'), 1'000'000'000LL);
        if (exp_negative) exponent = -exponent;
    }
    return order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// A magnitude rounded to 15 significant digits: the digits without trailing
// zeros, and the decimal exponent of the first.
struct Digits {
    std::array<char, 24> text;
    std::size_t size;
    int exponent;

    void trim() {
        while (size > 1 && text[size - 1] == '0') --size;
    }
};

// Most amounts have few decimals: a whole N below 10^15 with N / 10^k giving
// back the very double. The decimal N·10^-k then lies within half a unit in the
// last place of the value, far inside half a unit of the fifteenth digit, so
// it is the value rounded to 15 digits; writing an integer is much cheaper
// than rounding a binary fraction.
bool few_decimals(double magnitude, Digits& d) {
    constexpr std::array<double, 5> powers{1, 10, 100, 1000, 10000};
    for (std::size_t k = 0; k < powers.size(); ++k) {
        const double scaled = magnitude * powers[k];
        if (scaled >= 1e15) return false;
        if (scaled < 1 || scaled != std::floor(scaled) || scaled / powers[k] != magnitude) continue;
        const char* end =
            std::to_chars(d.text.data(), d.text.data() + d.text.size(), static_cast<std::uint64_t>(scaled)).ptr;
        d.size = static_cast<std::size_t>(end - d.text.data());
        d.exponent = static_cast<int>(d.size) - 1 - static_cast<int>(k);
        d.trim();
        return true;
    }
    return false;
}

// The exact value rounded to 15 digits, ties to even: d.dddddddddddddde±x.
void fifteen_digits(double magnitude, Digits& d) {
    char buf[32];
    const char* end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14).ptr;
    d.text[0] = buf[0];
    std::memcpy(d.text.data() + 1, buf + 2, 14);
    d.size = 15;
    d.trim();
    int exponent = 0;
    std::from_chars(buf + 18, end, exponent);
    d.exponent = buf[17] == '-' ? -exponent : exponent;
}

// The form's texts are short: the copy without blanks is made on the stack.
double read_without_blanks(std::string_view text) {
    std::array<char, 64> local;
    std::string long_copy;
    char* out = local.data();
    if (text.size() > local.size()) {
        long_copy.resize(text.size());
        out = long_copy.data();
    }
    const char* end = std::remove_copy_if(text.begin(), text.end(), out, is_blank);
    return text_to_num(std::string_view(out, static_cast<std::size_t>(end - out)));
}

char* put(char* out, const char* from, std::size_t count) {
    std::memcpy(out, from, count);
    return out + count;
}

char* put_zeros(char* out, std::size_t count) {
    std::memset(out, '0', count);
    return out + count;
}

}  // namespace

// Only std::from_chars converts, so the machine's language settings never
// change what a text reads as. Most texts have no blank, or blanks only at
// the ends (a total starts with one), and are read where they stand.
double text_to_num(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && is_blank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) return 0.0;
    // from_chars takes no "+" and would read a second sign, "inf" and "nan":
    // a number here starts with a digit or the point
    if (!is_digit(text[i]) && text[i] != '.') return is_blank(text[i]) ? read_without_blanks(text) : 0.0;
    const std::string_view digits = text.substr(i);
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // blanks after the number matter only where something else follows them
    const std::string_view rest(result.ptr, static_cast<std::size_t>(digits.data() + digits.size() - result.ptr));
    if (std::ranges::any_of(rest, is_blank) && !std::ranges::all_of(rest, is_blank)) return read_without_blanks(text);
    if (result.ec == std::errc::invalid_argument) return 0.0;  // a point without a digit
    if (result.ec == std::errc::result_out_of_range) value = beyond_range(digits);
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
    const char sign = number < 0 ? '-' : ' ';
    if (std::isinf(number)) return {sign, 'i', 'n', 'f'};
    if (number == 0) return {sign, '0'};

    Digits d;
    if (!few_decimals(std::fabs(number), d)) fifteen_digits(std::fabs(number), d);
    // a sign, a point, 14 zeros and 15 digits at most
    std::array<char, 40> buf;
    char* out = buf.data();
    *out++ = sign;
    const int exponent = d.exponent;
    if (exponent >= -15 && exponent < 0) {
        *out++ = '.';
        out = put_zeros(out, static_cast<std::size_t>(-exponent) - 1);
        out = put(out, d.text.data(), d.size);
    } else if (exponent >= 0 && exponent < 15) {
        const auto point_at = static_cast<std::size_t>(exponent) + 1;
        if (d.size <= point_at) {
            out = put(out, d.text.data(), d.size);
            out = put_zeros(out, point_at - d.size);
        } else {
            out = put(out, d.text.data(), point_at);
            *out++ = '.';
            out = put(out, d.text.data() + point_at, d.size - point_at);
        }
    } else {
        *out++ = d.text[0];
        if (d.size > 1) {
            *out++ = '.';
            out = put(out, d.text.data() + 1, d.size - 1);
        }
        *out++ = 'E';
        if (exponent < 0) *out++ = '-';
        out = std::to_chars(out, buf.data() + buf.size(), std::abs(exponent)).ptr;
    }
    return std::string(buf.data(), out);
}

NumberReading read_number(std::string_view text) {
    NumberReading r;
    r.value = text_to_num(text);
    std::string s(text);
    std::erase_if(s, is_blank);
    if (s.empty()) return r;
    r.blank = false;
    std::size_t i = s[0] == '+' || s[0] == '-' ? 1 : 0;
    if (i < s.size() && (is_digit(s[i]) || s[i] == '.')) {
        double value = 0;
        const auto result = std::from_chars(s.data() + i, s.data() + s.size(), value);
        if (result.ec != std::errc::invalid_argument) {
            r.digit_read = true;
            i = static_cast<std::size_t>(result.ptr - s.data());
        }
    }
    r.unread = s.substr(i);
    return r;
}

bool is_finite_text(std::string_view text) { return !text.ends_with("inf") && !text.ends_with("nan"); }

void add_to_total(std::string& total, double number) { total = num_to_text(text_to_num(total) + number); }

}  // namespace tariff
