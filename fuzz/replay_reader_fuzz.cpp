// Any bytes as a replay: either an error naming a line of the input, or
// actions on controls of the form or on its menu commands that, written back
// as JSON lines, read the same. No crash, and no input that takes long.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/json_line.h"
#include "app/replay_reader.h"
#include "form/control_table.h"
#include "form/menu_table.h"
#include "tarfile/utf8.h"

namespace {

std::string_view key_of(tar::ReplayVerb verb) {
    switch (verb) {
        case tar::ReplayVerb::Set: return "set";
        case tar::ReplayVerb::Tick: return "tick";
        case tar::ReplayVerb::Untick: return "untick";
        case tar::ReplayVerb::Choose: return "choose";
        case tar::ReplayVerb::Click: return "click";
        case tar::ReplayVerb::Menu: return "menu";
    }
    std::abort();
}

std::string written_back(const std::vector<tar::ReplayAction>& actions) {
    std::string replay;
    for (const tar::ReplayAction& a : actions) {
        replay += "{\"" + std::string(key_of(a.verb)) + "\": " + tar::json_quote(a.control);
        if (a.verb == tar::ReplayVerb::Set) replay += ", \"text\": " + tar::json_quote(a.text);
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
    const auto read = tar::read_replay(bytes);
    if (const auto* error = std::get_if<tar::ReplayError>(&read)) {
        check(error->line >= 1 && error->line <= lines && !error->reason.empty());
        check(tar::describe(*error).starts_with("line " + std::to_string(error->line) + ": "));
        return 0;
    }
    const auto& actions = std::get<std::vector<tar::ReplayAction>>(read);
    int previous = 0;
    for (const tar::ReplayAction& a : actions) {
        check(a.line > previous && a.line <= lines);
        previous = a.line;
        check(a.verb == tar::ReplayVerb::Menu ? tar::menu_command(a.control) != nullptr
                                              : tar::control_index(a.control).has_value());
        check(tar::is_utf8(a.text) && (a.verb == tar::ReplayVerb::Set || a.text.empty()));
    }
    const auto again = tar::read_replay(written_back(actions));
    const auto* reread = std::get_if<std::vector<tar::ReplayAction>>(&again);
    check(reread && reread->size() == actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const tar::ReplayAction& a = actions[i];
        const tar::ReplayAction& b = (*reread)[i];
        check(a.verb == b.verb && a.control == b.control && a.text == b.text);
    }
    return 0;
}
