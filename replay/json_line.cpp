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

    std::variant<JsonObject, JsonError> object() {
        skip_blanks();
        if (!take('{')) return JsonError{"not a JSON object"};
        JsonObject fields;
        // a line of a megabyte holds up to ~100,000 keys; a search per key took seconds
        std::unordered_set<std::string> keys;
        skip_blanks();
        if (!take('}')) {
            for (;;) {
                skip_blanks();
                if (peek() != '"') return JsonError{"expected a key in double quotes"};
                auto key = string();
                if (!key) return JsonError{error_};
                skip_blanks();
                if (!take(':')) return JsonError{"expected ':' after the key \"" + *key + "\""};
                skip_blanks();
                const bool number = peek() >= '0' && peek() <= '9';
                if (!number && peek() != '"') return JsonError{"the value of \"" + *key + "\" is not a string"};
                auto value = number ? digits() : string();
                if (!value) return JsonError{error_};
                if (!keys.insert(*key).second) return JsonError{"duplicate key \"" + *key + "\""};
                fields.push_back({std::move(*key), std::move(*value), number});
                skip_blanks();
                if (take('}')) break;
                if (!take(',')) return JsonError{"expected ',' or '}' after a value"};
            }
        }
        skip_blanks();
        if (pos_ != s_.size()) return JsonError{"text after the object"};
        return fields;
    }

private:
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
        if (pos_ - start > 9) {
            error_ = "a number of more than 9 digits";
            return std::nullopt;
        }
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
    return Parser(line).object();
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
