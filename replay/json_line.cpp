#include "replay/json_line.h"

#include "encoding/utf8.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

namespace tariff {

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::variant<JsonObject, JsonError> line() {
        skip_blanks();
        if (peek() != '{') return JsonError{"not a JSON object"};
        auto fields = object(0);
        if (!fields) return JsonError{error_};
        skip_blanks();
        if (pos_ != s_.size()) return JsonError{"text after the object"};
        return std::move(*fields);
    }

private:
    // An object at `depth` 0 is the line's own; one at depth 1 stands as a value in it.
    std::optional<JsonObject> object(int depth) {
        ++pos_;  // the opening brace
        JsonObject fields;
        // a line of a megabyte holds up to ~100,000 keys; a search per key took seconds
        std::unordered_set<std::string> keys;
        skip_blanks();
        if (take('}')) return fields;
        for (;;) {
            skip_blanks();
            if (peek() != '"') return fail("expected a key in double quotes");
            auto key = string();
            if (!key) return std::nullopt;
            skip_blanks();
            if (!take(':')) return fail("expected ':' after the key \"" + *key + "\"");
            skip_blanks();
            JsonField field{*key};
            if (!value(field, depth)) return std::nullopt;
            if (!keys.insert(*key).second) return fail("duplicate key \"" + *key + "\"");
            fields.push_back(std::move(field));
            skip_blanks();
            if (take('}')) return fields;
            if (!take(',')) return fail("expected ',' or '}' after a value");
        }
    }

    bool value(JsonField& field, int depth) {
        const char c = peek();
        if (c == '"' || (c >= '0' && c <= '9')) {
            field.type = c == '"' ? JsonType::String : JsonType::Number;
            auto v = c == '"' ? string() : digits();
            if (!v) return false;
            field.value = std::move(*v);
            return true;
        }
        for (const std::string_view word : {std::string_view("true"), std::string_view("false")})
            if (s_.substr(pos_, word.size()) == word) {
                pos_ += word.size();
                field.type = JsonType::Bool;
                field.value = word;
                return true;
            }
        if (c == '[') {
            field.type = JsonType::Array;
            return array(field);
        }
        if (c == '{') {
            if (depth > 0) return refuse("an object inside the object of \"" + field.key + "\"");
            field.type = JsonType::Object;
            auto fields = object(depth + 1);
            if (!fields) return false;
            field.fields = std::move(*fields);
            return true;
        }
        return refuse("the value of \"" + field.key +
                      "\" is none of a string, a whole number, true, false, "
                      "an array or an object");
    }

    // Strings alone or whole numbers alone.
    bool array(JsonField& field) {
        ++pos_;  // the opening bracket
        skip_blanks();
        if (take(']')) return true;
        for (;;) {
            skip_blanks();
            const char c = peek();
            const bool number = c >= '0' && c <= '9';
            if (!number && c != '"')
                return refuse("the array of \"" + field.key + "\" holds something other than strings or whole numbers");
            if (!field.items.empty() && number != field.number_items)
                return refuse("the array of \"" + field.key + "\" mixes strings and numbers");
            field.number_items = number;
            auto item = number ? digits() : string();
            if (!item) return false;
            field.items.push_back(std::move(*item));
            skip_blanks();
            if (take(']')) return true;
            if (!take(',')) return refuse("expected ',' or ']' after an item of \"" + field.key + "\"");
        }
    }

    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    bool take(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // A whole number: digits alone, no sign, fraction or exponent, at most 9.
    std::optional<std::string> digits() {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
        if (pos_ - start > 9) return fail("a number of more than 9 digits");
        return std::string(s_.substr(start, pos_ - start));
    }
    void skip_blanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
    }

    std::optional<std::uint32_t> hex4() {
        if (pos_ + 4 > s_.size()) return std::nullopt;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return v;
    }

    std::optional<std::uint32_t> unicode_escape() {
        const auto first = hex4();
        if (!first) return fail("a \\u escape needs four hex digits");
        if (*first >= 0xDC00 && *first <= 0xDFFF) return fail("a \\u escape holds a lone low surrogate");
        if (*first < 0xD800 || *first > 0xDBFF) return first;
        if (!(take('\\') && take('u'))) return fail("a \\u escape holds a lone high surrogate");
        const auto second = hex4();
        if (!second || *second < 0xDC00 || *second > 0xDFFF) return fail("a \\u escape holds a lone high surrogate");
        return 0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00);
    }

    std::optional<std::string> string() {
        ++pos_;  // the opening quote
        std::string out;
        for (;;) {
            if (pos_ >= s_.size()) return fail("a string is not closed");
            const char c = s_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) return fail("a control character inside a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) return fail("a string is not closed");
            switch (const char e = s_[pos_++]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    const auto cp = unicode_escape();
                    if (!cp) return std::nullopt;
                    append_utf8(out, *cp);
                    break;
                }
                default: return fail(std::string("unknown escape \\") + e);
            }
        }
    }

    bool refuse(std::string reason) {
        error_ = std::move(reason);
        return false;
    }

    std::nullopt_t fail(std::string reason) {
        error_ = std::move(reason);
        return std::nullopt;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

std::variant<JsonObject, JsonError> parse_json_object(std::string_view line) {
    if (!is_utf8(line)) return JsonError{"not UTF-8"};
    return Parser(line).line();
}

std::string json_quote(std::string_view utf8) {
    constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = utf8_sequence_length(utf8, i);
        if (n == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        const char c = utf8[i];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out.append(utf8.substr(i, n));
                }
        }
        i += n;
    }
    return out + "\"";
}

}  // namespace tariff
