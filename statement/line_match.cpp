#include "statement/line_match.h"

#include <algorithm>
#include <optional>

#include "number_text/number_text.h"

namespace tariff {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The plain form the number text writes between 10^-15 and 10^15: no zero
// before the point, none after the last decimal, at most 15 digits from the
// first that is not 0. A decimal of 15 digits reads as a double that is
// written as that decimal again, so the form alone tells.
std::optional<bool> plain_form(std::string_view digits) {
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : digits.substr(point + 1);
    if (!std::all_of(whole.begin(), whole.end(), is_digit) || !std::all_of(fraction.begin(), fraction.end(), is_digit))
        return std::nullopt;  // not plain: the exponent form, or none
    if (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0')) return false;
    if (!whole.empty()) return whole[0] != '0' && whole.size() + fraction.size() <= 15;
    const std::size_t zeros = fraction.find_first_not_of('0');
    return zeros != std::string_view::npos && zeros < 15 && fraction.size() - zeros <= 15;
}

}  // namespace

bool is_written_amount(std::string_view text) {
    if (text.empty() || (text[0] != ' ' && text[0] != '-')) return false;
    // zero is written " 0", never with a "-"
    if (text.substr(1) == "0") return text[0] == ' ';
    if (const auto plain = plain_form(text.substr(1))) return *plain;
    return is_finite_text(text) && num_to_text(text_to_num(text)) == text;
}

void Expectations::expect(std::size_t line, Expected what) {
    if (line < line_ && !what_.empty()) return;
    if (line > line_ || what_.empty()) {
        line_ = line;
        what_.clear();
    }
    what_.push_back(std::move(what));
}

std::string Expectations::Expected::words() const {
    std::string w;
    switch (kind) {
        case Kind::Line: return w.append("«").append(text).append("»");
        case Kind::Label: return w.append("«").append(text).append("…").append(end).append("»");
        case Kind::Amount: return w.append("суму після «").append(text).append("», як її пише програма");
        case Kind::Words: return owned.empty() ? std::string(text) : owned;
    }
    return w;
}

// Readings that meet at a line expect the same there more than once.
std::string Expectations::text() const {
    std::vector<std::string> words;
    for (const Expected& e : what_)
        if (std::string w = e.words(); std::find(words.begin(), words.end(), w) == words.end())
            words.push_back(std::move(w));
    // a long list of lesson labels helps nobody: its first two and its last
    constexpr std::size_t shown = 4;
    std::string text = "очікувано ";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words.size() > shown && i >= 2 && i + 1 < words.size()) {
            if (i == 2) text += ", …";
            continue;
        }
        if (i > 0) text += i + 1 == words.size() ? " або " : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace tariff
