#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/messages.h"

namespace tariff {

// What one field of a dialog holds, in the order of `AnswerKind`.
using AnswerValue = std::variant<std::string, std::vector<std::string>, bool, int, std::vector<int>>;

enum class AnswerKind { Text, Texts, Flag, Number, Numbers };

// A field of a dialog as an answer names it.
struct AnswerKey {
    std::string_view key;
    AnswerKind kind;
};

// The keys an answer to one dialog may give, besides "button", which every answer may.
struct DialogKeys {
    std::span<const AnswerKey> keys;
    bool needs_answer = false;  // a replay cannot run it without an answer line: it would wait for a person
};

enum class DialogButton { Ok, Cancel };

struct AnswerField {
    std::string key;
    AnswerValue value;

    bool operator==(const AnswerField&) const = default;
};

// A dialog's fields and the button that closed it.
struct DialogAnswer {
    DialogButton button = DialogButton::Ok;
    std::vector<AnswerField> fields;

    // The value of the field, nullptr when the answer does not give it.
    const AnswerValue* find(std::string_view key) const;
    // The field set to the value, added when missing.
    void set(std::string_view key, AnswerValue value);

    bool operator==(const DialogAnswer&) const = default;
};

// Answers the dialogs a command opens, beside the `Messenger` that shows its
// messages: a person through a toolkit's dialog, or a replay's answer line.
class DialogAnswerer {
public:
    virtual ~DialogAnswerer() = default;
    // The dialog that the menu command `command` opens, shown with its fields
    // as `shown` holds them, answered: the fields as they stand when it
    // closes, and the button that closed it. Nothing when no one answers (a
    // replay without an answer line): the command runs as it would without a dialog.
    virtual std::optional<DialogAnswer> answer(std::string_view command, DialogAnswer shown) = 0;
    // The question the command just asked, answered; nothing when no one answers it.
    virtual std::optional<Reply> reply() { return std::nullopt; }
};

}  // namespace tariff
