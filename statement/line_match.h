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

// "«label…»": a line that starts with the label.
std::string quoted_label(std::string_view label, std::string_view end = {});

// The furthest line a reading reached and what it expected there; readings
// that fail at the same line add what each of them expected.
class Expectations {
public:
    void expect(std::size_t line, std::string what);
    // a line whose label is right but whose amount is not
    void expect_amount(std::size_t line, std::string_view label);
    std::size_t line() const { return line_; }
    // "очікувано «A…», «B…» або «C…»"
    std::string text() const;

private:
    std::size_t line_ = 0;
    std::vector<std::string> what_;
};

}  // namespace tariff
