// Any bytes as a replay: either an error naming a line of the input, or
// actions on controls of the form or on its menu commands that, written back
// as JSON lines, read the same, each answer after the menu line of its
// dialog. No crash, and no input that takes long.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "encoding/utf8.h"
#include "form/control_table.h"
#include "form/menu_table.h"
#include "replay/answer_line.h"
#include "replay/json_line.h"
#include "replay/replay_reader.h"

namespace {

std::string_view key_of(tariff::ReplayVerb verb) {
    switch (verb) {
        case tariff::ReplayVerb::Set: return "set";
        case tariff::ReplayVerb::Tick: return "tick";
        case tariff::ReplayVerb::Untick: return "untick";
        case tariff::ReplayVerb::Choose: return "choose";
        case tariff::ReplayVerb::Click: return "click";
        case tariff::ReplayVerb::Menu: return "menu";
        case tariff::ReplayVerb::Pick: return "pick";
        case tariff::ReplayVerb::Answer:
        case tariff::ReplayVerb::Reply: return "answer";
    }
    std::abort();
}

std::string written_back(const std::vector<tariff::ReplayAction>& actions) {
    std::string replay;
    for (const tariff::ReplayAction& a : actions) {
        if (a.verb == tariff::ReplayVerb::Answer) {
            replay += tariff::answer_line(a.answer) + "\n";
            continue;
        }
        if (a.verb == tariff::ReplayVerb::Reply) {
            replay += tariff::reply_line(a.reply) + "\n";
            continue;
        }
        replay += "{\"" + std::string(key_of(a.verb)) + "\": ";
        replay += a.verb == tariff::ReplayVerb::Pick ? std::to_string(a.number) : tariff::json_quote(a.control);
        if (a.verb == tariff::ReplayVerb::Set) replay += ", \"text\": " + tariff::json_quote(a.text);
        replay += "}\n";
    }
    return replay;
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::ranges::count(bytes, '\n')) + 1;
    const auto read = tariff::read_replay(bytes);
    if (const auto* error = std::get_if<tariff::ReplayError>(&read)) {
        check(error->line >= 1 && error->line <= lines && !error->reason.empty());
        check(tariff::describe(*error).starts_with("line " + std::to_string(error->line) + ": "));
        return 0;
    }
    const auto& actions = std::get<std::vector<tariff::ReplayAction>>(read);
    int previous = 0;
    for (const tariff::ReplayAction& a : actions) {
        check(a.line > previous && a.line <= lines);
        previous = a.line;
        if (a.verb == tariff::ReplayVerb::Pick)
            check(a.number >= 1 && a.control.empty());
        else
            check(a.verb == tariff::ReplayVerb::Menu || a.verb == tariff::ReplayVerb::Answer
                      ? tariff::menu_command(a.control) != nullptr
                      : tariff::control_index(a.control).has_value());
        check(tariff::is_utf8(a.text) && (a.verb == tariff::ReplayVerb::Set || a.text.empty()));
        // an answer follows the menu line of a dialog
        check(a.verb != tariff::ReplayVerb::Answer ||
              (&a != actions.data() && (&a - 1)->verb == tariff::ReplayVerb::Menu && (&a - 1)->control == a.control &&
               tariff::menu_command(a.control)->dialog));
    }
    const auto again = tariff::read_replay(written_back(actions));
    const auto* reread = std::get_if<std::vector<tariff::ReplayAction>>(&again);
    check(reread && reread->size() == actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const tariff::ReplayAction& a = actions[i];
        const tariff::ReplayAction& b = (*reread)[i];
        check(a.verb == b.verb && a.control == b.control && a.text == b.text && a.number == b.number &&
              a.answer == b.answer);
    }
    return 0;
}
