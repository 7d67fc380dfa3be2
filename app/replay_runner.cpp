#include "app/replay_runner.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "app/form_window.h"
#include "frontend/replay_driver.h"

namespace tariff {

namespace {

void act_on(QWidget* w, const ReplayAction& action) {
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
        case ReplayVerb::Answer:
        case ReplayVerb::Reply: break;  // not a control
    }
}

// The Qt window's widgets as a replay reaches them.
class QtReplayWindow : public ReplayWindow {
public:
    explicit QtReplayWindow(FormWindow& window) : window_(window) {}
    void replay_with(DialogAnswerer* answers) override { window_.replay_with(answers); }
    void pick(std::size_t number) override { window_.pick(number); }
    void run_menu(std::string_view command) override { window_.action(command)->trigger(); }
    ControlState control_state(std::size_t control) const override {
        const QWidget* w = window_.widget(control);
        return !w->isVisibleTo(&window_) ? ControlState::Hidden
               : !w->isEnabled()         ? ControlState::Disabled
                                         : ControlState::Usable;
    }
    void perform(std::size_t control, const ReplayAction& action) override { act_on(window_.widget(control), action); }
    bool ended() const override { return window_.ended(); }

private:
    FormWindow& window_;
};

}  // namespace

int run_replay(FormWindow& window, std::span<const ReplayAction> actions, std::ostream& errors) {
    QtReplayWindow replayed(window);
    return run_replay(replayed, actions, errors);
}

}  // namespace tariff
