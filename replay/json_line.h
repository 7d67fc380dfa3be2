#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tariff {

enum class JsonType { String, Number, Bool, Array, Object };

// One key of an object and its value.
struct JsonField {
    std::string key;
    std::string value = {};  // a string's text, a number's digits as written, "true" or "false"
    JsonType type = JsonType::String;
    std::vector<std::string> items = {};  // an array's strings, or its numbers' digits
    bool number_items = false;            // the array holds whole numbers; an empty one holds neither
    std::vector<JsonField> fields = {};   // an object's, none of them an object

    bool operator==(const JsonField&) const = default;
};

// An object's fields in the order written. Values are strings, whole numbers
// of up to 9 digits, true, false, arrays of strings or of whole numbers, and
// objects of those one level deep.
using JsonObject = std::vector<JsonField>;

struct JsonError {
    std::string reason;
};

// Reads one line that holds exactly one JSON object, with nothing but
// whitespace around it. A key given twice in one object is an error.
std::variant<JsonObject, JsonError> parse_json_object(std::string_view line);

// The JSON string literal of a UTF-8 text, quotes included. Bytes that are not
// UTF-8 come out as U+FFFD.
std::string json_quote(std::string_view utf8);

}  // namespace tariff
