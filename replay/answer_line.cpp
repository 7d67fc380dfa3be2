#include "replay/answer_line.h"

#include <algorithm>
#include <optional>

namespace tariff {

namespace {

constexpr std::string_view button_key = "button";

struct ButtonWord {
    std::string_view word;
    DialogButton button;
};
constexpr ButtonWord button_words[] = {{"ok", DialogButton::Ok}, {"cancel", DialogButton::Cancel}};

constexpr std::string_view kind_words[] = {"a string", "an array of strings", "true or false", "a whole number",
                                           "an array of whole numbers"};

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

int number_of(const std::string& digits) {
    int n = 0;
    for (const char c : digits) n = n * 10 + (c - '0');
    return n;
}

// The field's value as the kind asks, or nothing when it is of another.
std::optional<AnswerValue> value_of(const JsonField& f, AnswerKind kind) {
    switch (kind) {
        case AnswerKind::Text:
            if (f.type == JsonType::String) return AnswerValue{f.value};
            break;
        case AnswerKind::Texts:
            if (f.type == JsonType::Array && !f.number_items) return AnswerValue{f.items};
            break;
        case AnswerKind::Flag:
            if (f.type == JsonType::Bool) return AnswerValue{f.value == "true"};
            break;
        case AnswerKind::Number:
            if (f.type == JsonType::Number) return AnswerValue{number_of(f.value)};
            break;
        case AnswerKind::Numbers:
            if (f.type == JsonType::Array && (f.number_items || f.items.empty())) {
                std::vector<int> numbers;
                for (const std::string& item : f.items) numbers.push_back(number_of(item));
                return AnswerValue{std::move(numbers)};
            }
            break;
    }
    return std::nullopt;
}

struct JsonWriter {
    std::string operator()(const std::string& text) const { return json_quote(text); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int number) const { return std::to_string(number); }
    template <typename Item>
    std::string operator()(const std::vector<Item>& items) const {
        std::string out = "[";
        for (const Item& item : items) out += (out.size() > 1 ? ", " : "") + (*this)(item);
        return out + "]";
    }
};

}  // namespace

std::variant<DialogAnswer, std::string> answer_of(const JsonField& answer, const MenuCommand& command) {
    const std::string to = " in the answer to " + quoted(command.name);
    if (answer.type != JsonType::Object) return "the value of \"answer\" is not an object";
    DialogAnswer read;
    for (const JsonField& f : answer.fields) {
        if (f.key == button_key) {
            const auto word = std::ranges::find(button_words, f.value, &ButtonWord::word);
            if (f.type != JsonType::String || word == std::end(button_words))
                return "the value of \"button\"" + to + " is \"ok\" or \"cancel\"";
            read.button = word->button;
            continue;
        }
        const auto key = std::ranges::find(command.dialog->keys, f.key, &AnswerKey::key);
        if (key == command.dialog->keys.end()) return "unknown key " + quoted(f.key) + to;
        auto value = value_of(f, key->kind);
        if (!value)
            return "the value of " + quoted(f.key) + to + " is not " +
                   std::string(kind_words[static_cast<std::size_t>(key->kind)]);
        read.fields.push_back({f.key, std::move(*value)});
    }
    return read;
}

std::variant<Reply, std::string> reply_of(const JsonField& answer) {
    constexpr const char* words = "the answer to a question is {\"button\": \"yes\"} or {\"button\": \"no\"}";
    if (answer.type != JsonType::Object || answer.fields.size() != 1) return std::string(words);
    const JsonField& f = answer.fields.front();
    if (f.key != button_key || f.type != JsonType::String || (f.value != "yes" && f.value != "no"))
        return std::string(words);
    return f.value == "yes" ? Reply::Yes : Reply::No;
}

std::string answer_line(const DialogAnswer& answer) {
    std::string out = "{\"answer\": {\"button\": ";
    out += answer.button == DialogButton::Ok ? "\"ok\"" : "\"cancel\"";
    for (const AnswerField& f : answer.fields)
        out += ", " + json_quote(f.key) + ": " + std::visit(JsonWriter{}, f.value);
    return out + "}}";
}

}  // namespace tariff
