#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "teacher/field.h"

namespace tariff {

// The lines of one command's output, composed in full before anything is
// written, and the fields whose texts they copy. The views stay valid while
// the values they were read from are unchanged.
class LineBlock {
public:
    struct Copied {
        Field field;
        std::string_view text;
    };

    void line(std::string text) {
        if (lines_.empty()) lines_.reserve(teacher_block_lines);
        lines_.push_back(std::move(text));
    }
    // A label and its text, joined in one allocation.
    void line(std::string_view label, std::string_view text) {
        std::string joined;
        joined.reserve(label.size() + text.size());
        joined.append(label).append(text);
        line(std::move(joined));
    }
    // Notes that a field's text goes into the lines, and hands it on.
    const std::string& copied(Field field, const std::string& text) {
        copied_.push_back({field, text});
        return text;
    }

    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> take_lines() { return std::move(lines_); }
    const std::vector<Copied>& copied_fields() const { return copied_; }

private:
    // a fully ticked teacher block has some two hundred lines
    static constexpr std::size_t teacher_block_lines = 256;

    std::vector<std::string> lines_;
    std::vector<Copied> copied_;
};

}  // namespace tariff
