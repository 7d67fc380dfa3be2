#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/dialog_answer.h"

namespace tariff {

// An "answer" line answers the dialog of the menu line before it (`Answer`),
// or the question of the click or menu line before it (`Reply`).
enum class ReplayVerb { Set, Tick, Untick, Choose, Click, Menu, Pick, Answer, Reply };

// One recorded action of an operator, checked against the control table or,
// for a menu command, against the menu's.
struct ReplayAction {
    int line;
    ReplayVerb verb;
    std::string control;       // a control's name, or a menu command's (of an "answer": the one it answers)
    std::string text;          // of a "set"
    std::size_t number = 0;    // of a "pick": the teacher of the list, from 1
    DialogAnswer answer = {};  // of an "answer": the fields it gives and the button
    Reply reply = Reply::Yes;  // of an answer to a question

    bool operator==(const ReplayAction&) const = default;
};

struct ReplayError {
    int line;
    std::string reason;

    bool operator==(const ReplayError&) const = default;
};

// Lines longer than this are refused before they are parsed.
inline constexpr std::size_t max_replay_line = std::size_t{1} << 20;

// Reads a whole replay: UTF-8 JSON Lines, one action object a line; blank
// lines and lines starting with '#' are skipped. An "answer" follows the
// menu line of the dialog it answers, or the line whose command asks a
// question (`asks_question`): {"answer": {"button": "yes"}} or "no". Either every line is a well-formed
// action or the first bad line is named.
std::variant<std::vector<ReplayAction>, ReplayError> read_replay(std::string_view content);

// The lines whose command may ask the operator before it writes: the click
// on "Додати в тарифікацію" and "Замінити вчителя".
bool asks_question(const ReplayAction& action);

// "line N: reason"
std::string describe(const ReplayError& error);

}  // namespace tariff
