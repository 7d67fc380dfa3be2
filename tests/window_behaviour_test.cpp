// The behaviour table (tests/behaviour_table.h) played on the Qt window:
// typed with keys, clicked with the mouse, the menu's shortcuts pressed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "form/control_table.h"
#include "tests/behaviour_table.h"
#include "tests/window_desk.h"

namespace tariff::testing::behaviour {
namespace {

// The control with the keyboard: an editable list keeps it in its line edit.
std::string focused(const FormWindow& window) {
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < controls().size(); ++i) {
        const QWidget* w = window.widget(i);
        const auto* combo = qobject_cast<const QComboBox*>(w);
        if (focus && (w == focus || (combo && combo->lineEdit() == focus))) return std::string(controls()[i].name);
    }
    return "(none)";
}

void press(const std::string& keys) {
    const QKeyCombination pressed =
        QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText)[0];
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << keys;
    QTest::keyClick(target, pressed.key(), pressed.keyboardModifiers());
}

class QtBehaviour : public ::testing::TestWithParam<Case> {};

TEST_P(QtBehaviour, FollowsTheTable) {
    const Case& c = GetParam();
    WindowDesk desk;
    ReplayAnswers answers;
    desk.window.replay_with(&answers);
    for (const Act& act : c.acts) switch (act.kind) {
            case Act::Kind::Type: desk.type(act.name, QString::fromStdString(act.text)); break;
            case Act::Kind::Tick:
                if (!desk.look(act.name).checked) desk.click(act.name);
                break;
            case Act::Kind::Click: {
                const std::vector<ReplayAction> lines = replied_click(act);
                answers.expect(lines, 0);
                desk.click(act.name);
                answers.expect({}, 0);
                break;
            }
            case Act::Kind::Key: press(act.name); break;
            case Act::Kind::Menu: {
                const std::vector<ReplayAction> lines = answered_menu(act, desk.folder.path());
                answers.expect(lines, 0);
                desk.window.action(act.name)->trigger();
                answers.expect({}, 0);  // its answer lives no longer than its lines
                break;
            }
            case Act::Kind::Pick: desk.window.pick(act.number); break;
        }
    desk.window.replay_with(nullptr);
    Seen seen{desk.messages.shown,
              desk.window.windowTitle().toStdString(),
              desk.window.status_line()->text().toStdString(),
              focused(desk.window),
              {},
              desk.window.ended()};
    for (const auto& box : c.boxes) seen.boxes.push_back(desk.look(box.first).text);
    expect_seen(c, seen, desk.folder.path());
}

INSTANTIATE_TEST_SUITE_P(Day, QtBehaviour, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing::behaviour
