#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tariff {

struct JsonField {
    std::string key;
    std::string value;    // a number's digits as written
    bool number = false;  // a whole number of up to 9 digits, not a string

    bool operator==(const JsonField&) const = default;
};

// A flat JSON object whose values are strings or whole numbers, fields in the order written.
using JsonObject = std::vector<JsonField>;

struct JsonError {
    std::string reason;
};

// Reads one line that holds exactly one JSON object of string values, with
// nothing but whitespace around it. A key given twice is an error.
std::variant<JsonObject, JsonError> parse_json_object(std::string_view line);

// The JSON string literal of a UTF-8 text, quotes included. Bytes that are not
// UTF-8 come out as U+FFFD.
std::string json_quote(std::string_view utf8);

}  // namespace tariff
