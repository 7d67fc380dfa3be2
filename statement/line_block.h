#pragma once

#include <optional>
#include <span>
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

    LineBlock() = default;
    // Lines that are compared, each as it is composed, with the one at its
    // place among these (a block's as read, without CR LF) and never kept:
    // what composing them and comparing tells, without a copy. The texts must
    // outlive the block.
    explicit LineBlock(std::span<const std::string_view> compared) : compared_(compared), comparing_(true) {}

    void line(std::string text) {
        if (comparing_) {
            compare(text, {});
            return;
        }
        if (lines_.empty()) lines_.reserve(teacher_block_lines);
        lines_.push_back(std::move(text));
    }
    // A label and its text, joined in one allocation.
    void line(std::string_view label, std::string_view text) {
        if (comparing_) {
            compare(label, text);
            return;
        }
        std::string joined;
        joined.reserve(label.size() + text.size());
        joined.append(label).append(text);
        line(std::move(joined));
    }
    // Of lines compared: whether each was the one at its place, and as many.
    bool same_as_compared() const { return comparing_ && same_ && at_ == compared_.size(); }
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

    void compare(std::string_view label, std::string_view text) {
        if (same_ && at_ < compared_.size()) {
            const std::string_view line = compared_[at_];
            same_ = line.size() == label.size() + text.size() && line.starts_with(label) && line.ends_with(text);
        } else {
            same_ = false;
        }
        ++at_;
    }

    std::span<const std::string_view> compared_;
    bool comparing_ = false;
    bool same_ = true;
    std::size_t at_ = 0;

    std::vector<std::string> lines_;
    std::vector<Copied> copied_;
};

}  // namespace tariff
