#include "statement/line_match.h"

#include <algorithm>

#include "number_text/number_text.h"

namespace tariff {

bool is_written_amount(std::string_view text) {
    if (text.empty() || (text[0] != ' ' && text[0] != '-')) return false;
    const double number = text_to_num(text);
    return is_finite_text(text) && num_to_text(number) == text;
}

void Expectations::expect(std::size_t line, Expected what) {
    if (line < line_ && !what_.empty()) return;
    if (line > line_ || what_.empty()) {
        line_ = line;
        what_.clear();
    }
    if (std::find(what_.begin(), what_.end(), what) == what_.end()) what_.push_back(std::move(what));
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
        text += what_[i].words();
    }
    return text;
}

}  // namespace tariff
