#include "support/teacher_replay.h"

namespace tariff::testing {

namespace {

std::string set(std::string_view control, std::string_view text) {
    return "{\"set\": \"" + std::string(control) + "\", \"text\": \"" + std::string(text) + "\"}\n";
}

std::string action(std::string_view verb, std::string_view control) {
    return "{\"" + std::string(verb) + "\": \"" + std::string(control) + "\"}\n";
}

}  // namespace

std::string teacher_name(std::string_view prefix, int n) { return std::string(prefix) + " " + std::to_string(n); }

std::string teachers_replay(std::string_view prefix, int count) {
    std::string replay;
    for (int n = 0; n < count; ++n) {
        replay += set("Text2", teacher_name(prefix, n));
        // co-prime cycles, so that few teachers are alike
        if (n % 3 == 0) replay += action("tick", "Check6") + set("Text30", std::to_string(n % 30));
        if (n % 4 == 1) replay += action("tick", "Check2") + set("Text10", "5") + set("Text13", "29");
        if (n % 5 == 2) replay += action("tick", "Check20");
        if (n % 7 == 3) replay += action("tick", "Check34");
        if (n % 6 == 4) replay += set("Combo1", "ІІ категорія");
        if (n % 2 == 1) replay += set("Text6", std::to_string(n % 40));
        if (n % 9 == 5) replay += action("tick", "Check1") + action("choose", "Option1") + set("Text9", "20");
        if (n % 11 == 6) replay += action("tick", "Check29") + set("Text16", "4");
        replay += action("click", "Command2");
    }
    return replay;
}

}  // namespace tariff::testing
