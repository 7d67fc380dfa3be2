#include "frontend/replay_driver.h"

#include "form/control_table.h"
#include "replay/replay_answers.h"

namespace tariff {

int run_replay(ReplayWindow& window, std::span<const ReplayAction> actions, std::ostream& errors) {
    ReplayAnswers answers;
    window.replay_with(&answers);
    struct Unset {
        ReplayWindow& window;
        ~Unset() { window.replay_with(nullptr); }
    } unset{window};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ReplayAction& action = actions[i];
        if (action.verb == ReplayVerb::Answer || action.verb == ReplayVerb::Reply) {
            continue;  // the dialog or the question of the line before took it
        } else if (action.verb == ReplayVerb::Pick) {
            window.pick(action.number);
        } else if (action.verb == ReplayVerb::Menu) {
            answers.expect(actions, i);
            // as a shortcut reaches it: a menu command is never hidden or disabled
            window.run_menu(action.control);
        } else {
            const std::size_t control = *control_index(action.control);
            const ReplayWindow::ControlState state = window.control_state(control);
            if (state != ReplayWindow::ControlState::Usable) {
                const char* problem = state == ReplayWindow::ControlState::Hidden ? " is hidden" : " is disabled";
                errors << describe({action.line, action.control + problem}) << '\n';
                return 2;
            }
            if (asks_question(action)) answers.expect(actions, i);
            window.perform(control, action);
        }
        if (const ReplayAction* unasked = answers.unasked()) {
            errors << describe({unasked->line, "no question was asked to answer"}) << '\n';
            return 2;
        }
        if (window.ended()) break;
        window.after_action();
    }
    return 0;
}

}  // namespace tariff
