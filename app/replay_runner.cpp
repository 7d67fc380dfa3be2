#include "app/replay_runner.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "app/form_window.h"
#include "replay/replay_answers.h"

namespace tariff {

namespace {

void perform(QWidget* w, const ReplayAction& action) {
    switch (action.verb) {
        case ReplayVerb::Set: {
            auto* box = qobject_cast<QLineEdit*>(w);
            if (!box) box = static_cast<QComboBox*>(w)->lineEdit();
            box->setText(QString::fromStdString(action.text));
            break;
        }
        case ReplayVerb::Tick:
        case ReplayVerb::Untick: {
            auto* check = static_cast<QAbstractButton*>(w);
            if (check->isChecked() != (action.verb == ReplayVerb::Tick)) check->click();
            break;
        }
        case ReplayVerb::Choose:
        case ReplayVerb::Click: static_cast<QAbstractButton*>(w)->click(); break;
        case ReplayVerb::Menu:
        case ReplayVerb::Pick:
        case ReplayVerb::Answer: break;  // not a control
    }
}

}  // namespace

int run_replay(FormWindow& window, std::span<const ReplayAction> actions, std::ostream& errors) {
    ReplayAnswers answers;
    window.replay_with(&answers);
    struct Unset {
        FormWindow& window;
        ~Unset() { window.replay_with(nullptr); }
    } unset{window};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ReplayAction& action = actions[i];
        if (action.verb == ReplayVerb::Answer) {
            continue;  // the dialog of the menu line before took it
        } else if (action.verb == ReplayVerb::Pick) {
            window.pick(action.number);
        } else if (action.verb == ReplayVerb::Menu) {
            answers.expect(actions, i);
            // as a shortcut reaches it: a menu command is never hidden or disabled
            window.action(action.control)->trigger();
        } else {
            QWidget* w = window.widget(action.control);
            const char* problem = !w->isVisibleTo(&window) ? "is hidden" : !w->isEnabled() ? "is disabled" : nullptr;
            if (problem) {
                errors << describe({action.line, action.control + " " + problem}) << '\n';
                return 2;
            }
            perform(w, action);
        }
        if (window.ended()) break;
    }
    return 0;
}

}  // namespace tariff
