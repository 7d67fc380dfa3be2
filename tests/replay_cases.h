#pragma once

#include <array>
#include <ostream>

namespace tariff::testing {

// The recorded replays of tests/replay and how the program ends on each; the
// Linux and the Windows program are held to the same goldens.
struct ReplayCase {
    const char* name;  // tests/replay/NAME.jsonl
    bool from_stdin;
    int status;
    const char* error;  // the line on standard error that stops the replay
};

inline void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

inline constexpr std::array<ReplayCase, 23> replay_cases{{
    {"create_add_summary", false, 0, nullptr},
    {"messages", false, 0, nullptr},
    {"actions_run_out", false, 0, nullptr},
    {"school_with_blanks", true, 0, nullptr},
    {"take_back", false, 0, nullptr},
    {"restore_form", false, 0, nullptr},
    {"correct_teacher", false, 0, nullptr},
    {"dialogs_answered", false, 0, nullptr},
    {"rerate_list", false, 0, nullptr},
    {"rerate_club", false, 0, nullptr},
    {"replace_club", false, 0, nullptr},
    {"grid_rates", false, 0, nullptr},
    {"deputies_rate", false, 0, nullptr},
    {"grid_pupils", false, 0, nullptr},
    {"heading_code", false, 0, nullptr},
    {"slips_answered", false, 0, nullptr},
    {"supplements_2026", false, 0, nullptr},
    {"other_posts", false, 0, nullptr},
    {"hidden_text_box", false, 2, "line 4: Text9 is hidden"},
    {"hidden_check_box", false, 2, "line 5: Check31 is hidden"},
    {"disabled_option", false, 2, "line 4: Option1 is disabled"},
    {"disabled_text_box", false, 2, "line 5: Text104 is disabled"},
    {"answer_without_question", false, 2, "line 4: no question was asked to answer"},
}};

}  // namespace tariff::testing
