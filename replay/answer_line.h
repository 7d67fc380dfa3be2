#pragma once

#include <string>
#include <variant>

#include "commands/dialog_answer.h"
#include "form/menu_table.h"
#include "replay/json_line.h"

namespace tariff {

// The object of an "answer" line as the answer to the dialog of `command`,
// each key one the dialog knows with a value of its kind; or why not.
std::variant<DialogAnswer, std::string> answer_of(const JsonField& answer, const MenuCommand& command);

// The object of an "answer" line to a question: {"button": "yes"} or "no"; or why not.
std::variant<Reply, std::string> reply_of(const JsonField& answer);

// The "answer" line that reads back as the answer.
std::string answer_line(const DialogAnswer& answer);

}  // namespace tariff
