#pragma once

#include <string>
#include <string_view>

namespace tariff {

// The only conversions between the texts of the form and numbers. Texts are UTF-8.

// Reads the number at the start of a text, blanks, tabs and line feeds removed
// wherever they stand; a text that holds no number reads as 0.
double text_to_num(std::string_view text);

// How text_to_num reads a text, for telling the operator what was read: the
// value, whether a digit was read at all, and what follows the number
// unread, blanks, tabs and line feeds removed as the reading removes them.
struct NumberReading {
    double value = 0;
    bool blank = true;        // nothing but blanks: an empty box
    bool digit_read = false;  // the number has a digit; "-", "." and "abc" have none
    std::string unread;       // what follows the number

    bool whole() const { return blank || (digit_read && unread.empty()); }
};
NumberReading read_number(std::string_view text);

// Writes a number to 15 significant digits: a blank (or "-") first, no zero
// before the point, no trailing zeros.
std::string num_to_text(double number);

// Whether a text that num_to_text wrote stands for a finite number (infinity
// and NaN write as " inf", "-inf" and " nan").
bool is_finite_text(std::string_view text);

// A running total held as text gains a number: the text is read, one double
// addition is made and the sum is written back, so the total is rounded to
// 15 digits after every addition.
void add_to_total(std::string& total, double number);

}  // namespace tariff
