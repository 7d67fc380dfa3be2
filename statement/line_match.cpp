#include "statement/line_match.h"

#include <algorithm>

#include "number_text/number_text.h"

namespace tariff {

bool is_written_amount(std::string_view text) {
    if (text.empty() || (text[0] != ' ' && text[0] != '-')) return false;
    const double number = text_to_num(text);
    return is_finite_text(text) && num_to_text(number) == text;
}

std::string quoted_label(std::string_view label, std::string_view end) {
    std::string q = "«";
    q.append(label).append("…").append(end).append("»");
    return q;
}

void Expectations::expect(std::size_t line, std::string what) {
    if (line < line_ && !what_.empty()) return;
    if (line > line_ || what_.empty()) {
        line_ = line;
        what_.clear();
    }
    if (std::ranges::find(what_, what) == what_.end()) what_.push_back(std::move(what));
}

void Expectations::expect_amount(std::size_t line, std::string_view label) {
    expect(line, "суму після «" + std::string(label) + "», як її пише програма");
}

std::string Expectations::text() const {
    // a long list of lesson labels helps nobody: its first two and its last
    constexpr std::size_t shown = 4;
    std::string text = "очікувано ";
    for (std::size_t i = 0; i < what_.size(); ++i) {
        if (what_.size() > shown && i >= 2 && i + 1 < what_.size()) {
            if (i == 2) text += ", …";
            continue;
        }
        if (i > 0) text += i + 1 == what_.size() ? " або " : ", ";
        text += what_[i];
    }
    return text;
}

}  // namespace tariff
