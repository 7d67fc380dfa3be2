#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tariff {

// Whether the number text could have written this amount, leading blank
// and all: reading it and writing it again gives it back.
bool is_written_amount(std::string_view text);

// The text after a label that starts the line.
inline std::optional<std::string_view> after_label(std::string_view line, std::string_view label) {
    if (!line.starts_with(label)) return std::nullopt;
    return line.substr(label.size());
}

// The furthest line a reading reached and what it expected there; readings
// that fail at the same line add what each of them expected. Most readings
// fail on the way to the one that fits, so nothing is put into words until
// an error is told.
class Expectations {
public:
    // the whole line: "«Класний керівник»"
    void expect_line(std::size_t line, std::string_view whole) { expect(line, {Kind::Line, whole, {}, {}}); }
    // a line that starts with a label: "«Кабінет: …%»"
    void expect_label(std::size_t line, std::string_view label, std::string_view end = {}) {
        expect(line, {Kind::Label, label, end, {}});
    }
    // a line whose label is right but whose amount is not
    void expect_amount(std::size_t line, std::string_view label) { expect(line, {Kind::Amount, label, {}, {}}); }
    // words of their own, kept as given
    void expect_words(std::size_t line, std::string_view words) { expect(line, {Kind::Words, words, {}, {}}); }
    void expect_owned_words(std::size_t line, std::string words) {
        expect(line, {Kind::Words, {}, {}, std::move(words)});
    }

    std::size_t line() const { return line_; }
    // "очікувано «A…», «B…» або «C…»"
    std::string text() const;

private:
    enum class Kind : unsigned char { Line, Label, Amount, Words };
    struct Expected {
        Kind kind;
        std::string_view text;
        std::string_view end;
        std::string owned;

        std::string words() const;
    };
    void expect(std::size_t line, Expected what);

    std::size_t line_ = 0;
    std::vector<Expected> what_;
};

}  // namespace tariff
