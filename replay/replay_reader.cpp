#include "replay/replay_reader.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "form/control_table.h"
#include "form/menu_table.h"
#include "replay/answer_line.h"
#include "replay/json_line.h"

namespace tariff {

namespace {

struct VerbRule {
    std::string_view key;
    ReplayVerb verb;
    std::initializer_list<Kind> kinds;
    std::string_view kind_words;
    bool takes_text;
};

const std::array<VerbRule, 8> verbs{{
    {"set", ReplayVerb::Set, {Kind::TextBox, Kind::ComboBox}, "a text box or Combo1", true},
    {"tick", ReplayVerb::Tick, {Kind::CheckBox}, "a check box", false},
    {"untick", ReplayVerb::Untick, {Kind::CheckBox}, "a check box", false},
    {"choose", ReplayVerb::Choose, {Kind::OptionButton}, "an option button", false},
    {"click", ReplayVerb::Click, {Kind::CommandButton}, "a command button", false},
    {"menu", ReplayVerb::Menu, {}, "a menu command", false},
    {"pick", ReplayVerb::Pick, {}, "the number of a teacher of the list", false},
    {"answer", ReplayVerb::Answer, {}, "an object", false},
}};

constexpr std::string_view text_key = "text";

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

bool skipped(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

// `previous`: the action of the line before, when there is one.
std::variant<ReplayAction, std::string> action_of(const JsonObject& object, int line, const ReplayAction* previous) {
    const VerbRule* rule = nullptr;
    const JsonField* action = nullptr;
    for (const JsonField& f : object) {
        const auto v = std::ranges::find(verbs, f.key, &VerbRule::key);
        if (v == verbs.end()) continue;
        if (rule) return "more than one action: " + quoted(action->key) + " and " + quoted(f.key);
        rule = &*v;
        action = &f;
    }
    if (!rule) {
        for (const JsonField& f : object)
            if (f.key != text_key) return "unknown action " + quoted(f.key);
        return std::string("no action");
    }
    for (const JsonField& f : object)
        if (&f != action && !(rule->takes_text && f.key == text_key))
            return "unexpected key " + quoted(f.key) + " in a " + quoted(rule->key);
    const JsonField* text = nullptr;
    if (rule->takes_text) {
        const auto t = std::ranges::find(object, text_key, &JsonField::key);
        if (t == object.end()) return quoted(rule->key) + " needs a \"text\"";
        text = &*t;
    }
    if (rule->verb == ReplayVerb::Answer && previous && asks_question(*previous)) {
        auto reply = reply_of(*action);
        if (auto* reason = std::get_if<std::string>(&reply)) return std::move(*reason);
        ReplayAction read{line, ReplayVerb::Reply, previous->control, {}};
        read.reply = std::get<Reply>(reply);
        return read;
    }
    if (rule->verb == ReplayVerb::Answer) {
        const MenuCommand* command =
            previous && previous->verb == ReplayVerb::Menu ? menu_command(previous->control) : nullptr;
        if (!command || !command->dialog) return std::string("an answer must follow the menu line of its dialog");
        auto answer = answer_of(*action, *command);
        if (auto* reason = std::get_if<std::string>(&answer)) return std::move(*reason);
        return ReplayAction{line, rule->verb, std::string(command->name), {}, 0, std::get<DialogAnswer>(answer)};
    }
    if ((rule->verb == ReplayVerb::Pick) != (action->type == JsonType::Number))
        return rule->verb == ReplayVerb::Pick ? quoted(rule->key) + " needs " + std::string(rule->kind_words)
                                              : "the value of " + quoted(rule->key) + " is not a string";
    if (rule->verb != ReplayVerb::Pick && action->type != JsonType::String)
        return "the value of " + quoted(rule->key) + " is not a string";
    if (text && text->type != JsonType::String) return "the value of \"text\" is not a string";
    if (rule->verb == ReplayVerb::Pick) {
        std::size_t number = 0;
        for (const char c : action->value) number = number * 10 + static_cast<std::size_t>(c - '0');
        if (number == 0) return quoted(rule->key) + " counts the teachers from 1";
        return ReplayAction{line, rule->verb, {}, {}, number};
    }
    if (rule->verb == ReplayVerb::Menu) {
        const MenuCommand* command = menu_command(action->value);
        if (!command) return "unknown menu command " + quoted(action->value);
        return ReplayAction{line, rule->verb, action->value, {}};
    }
    const auto index = control_index(action->value);
    if (!index) return "unknown control " + quoted(action->value);
    if (std::ranges::find(rule->kinds, controls()[*index].kind) == rule->kinds.end())
        return quoted(rule->key) + " needs " + std::string(rule->kind_words) + ", not " + action->value;
    return ReplayAction{line, rule->verb, action->value, text ? text->value : std::string()};
}

// A menu line whose dialog would wait for a person unless an answer line follows it.
bool unanswered(const ReplayAction* action) {
    return action && action->verb == ReplayVerb::Menu && !replayable(*menu_command(action->control));
}

ReplayError unanswered_error(const ReplayAction& menu) {
    return {menu.line, "menu command " + quoted(menu.control) + " opens a dialog, not replayed without an answer line"};
}

}  // namespace

std::variant<std::vector<ReplayAction>, ReplayError> read_replay(std::string_view content) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (content.starts_with(bom)) content.remove_prefix(bom.size());
    std::vector<ReplayAction> actions;
    int number = 0;
    while (!content.empty()) {
        ++number;
        const auto end = content.find('\n');
        const std::string_view line = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (line.size() > max_replay_line)
            return ReplayError{number, "longer than " + std::to_string(max_replay_line) + " bytes"};
        if (skipped(line)) continue;
        auto parsed = parse_json_object(line);
        if (auto* error = std::get_if<JsonError>(&parsed)) return ReplayError{number, std::move(error->reason)};
        const ReplayAction* previous = actions.empty() ? nullptr : &actions.back();
        auto action = action_of(std::get<JsonObject>(parsed), number, previous);
        const auto* read = std::get_if<ReplayAction>(&action);
        if (unanswered(previous) && !(read && read->verb == ReplayVerb::Answer)) return unanswered_error(*previous);
        if (auto* reason = std::get_if<std::string>(&action)) return ReplayError{number, std::move(*reason)};
        actions.push_back(std::move(std::get<ReplayAction>(action)));
    }
    if (!actions.empty() && unanswered(&actions.back())) return unanswered_error(actions.back());
    return actions;
}

bool asks_question(const ReplayAction& action) {
    return (action.verb == ReplayVerb::Click && action.control == "Command2") ||
           (action.verb == ReplayVerb::Menu && action.control == "mnuReplace");
}

std::string describe(const ReplayError& error) { return "line " + std::to_string(error.line) + ": " + error.reason; }

}  // namespace tariff
