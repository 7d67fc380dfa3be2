#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tariff {

// The lines of one command's output, composed in full before anything is
// written, and the boxes whose texts they copy. The views stay valid while
// the form they were read from is unchanged.
class LineBlock {
public:
    struct Copied {
        std::string_view box;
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
    // Notes that a box's text goes into the lines, and hands it on.
    const std::string& copied(std::string_view box, const std::string& text) {
        copied_.push_back({box, text});
        return text;
    }

    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> take_lines() { return std::move(lines_); }
    const std::vector<Copied>& copied_boxes() const { return copied_; }

private:
    // a fully ticked teacher block has some two hundred lines
    static constexpr std::size_t teacher_block_lines = 256;

    std::vector<std::string> lines_;
    std::vector<Copied> copied_;
};

struct Unencodable {
    char32_t character;
    std::string_view box;  // the box whose text holds it; empty for a fixed text
};

struct EncodedLines {
    std::string bytes;  // Windows-1251, CR LF after every line
    std::optional<Unencodable> unencodable;
};

// Encodes the lines for the file; a character without a Windows-1251 code is
// named together with the first copied box that holds such a character.
EncodedLines encode_lines(const LineBlock& block);

}  // namespace tariff
