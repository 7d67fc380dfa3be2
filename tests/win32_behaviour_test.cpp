// The behaviour table (tests/behaviour_table.h) played on the Windows window:
// typed into its boxes, its buttons clicked, the keys pressed through its loop.
#include <gtest/gtest.h>

#include "form/control_table.h"
#include "tests/behaviour_table.h"
#include "tests/win32_desk.h"
#include "win32/control_windows.h"
#include "win32/form_menu.h"
#include "win32/wide_text.h"

namespace tariff::testing::behaviour {
namespace {

// A key as the table names it ("Ctrl+Shift+N", "Ctrl+Return", "F1"), pressed where the focus is.
void press(WindowDesk& desk, std::string_view keys) {
    bool ctrl = false, shift = false;
    for (std::size_t plus; (plus = keys.find('+')) != std::string_view::npos; keys.remove_prefix(plus + 1)) {
        ctrl = ctrl || keys.substr(0, plus) == "Ctrl";
        shift = shift || keys.substr(0, plus) == "Shift";
    }
    WORD key = 0;
    if (keys == "Return") key = VK_RETURN;
    if (keys == "Backspace") key = VK_BACK;
    if (keys.size() == 1) key = static_cast<WORD>(keys[0]);  // a letter's key is its capital
    if (keys.size() == 2 && keys[0] == 'F') key = static_cast<WORD>(VK_F1 + (keys[1] - '1'));
    ASSERT_NE(key, 0) << keys;
    desk.press(key, ctrl, shift);
}

class Win32Behaviour : public ::testing::TestWithParam<Case> {};

TEST_P(Win32Behaviour, FollowsTheTable) {
    const Case& c = GetParam();
    WindowDesk desk;
    std::vector<Message> messages;
    desk.window.messenger().set_answerer([&messages](const Message& m) { messages.push_back(m); });
    ReplayAnswers answers;
    desk.window.replay_with(&answers);
    for (const Act& act : c.acts) switch (act.kind) {
            case Act::Kind::Type:
                // a person clicks into the box first
                SetFocus(win32::typing_box(desk[act.name], controls()[*control_index(act.name)].kind));
                desk.type(act.name, act.text);
                break;
            case Act::Kind::Tick:
                if (!is_ticked(desk[act.name])) desk.click(act.name);
                break;
            case Act::Kind::Click: {
                const std::vector<ReplayAction> lines = replied_click(act);
                answers.expect(lines, 0);
                desk.click(act.name);
                answers.expect({}, 0);
                break;
            }
            case Act::Kind::Key: press(desk, act.name); break;
            case Act::Kind::Menu: {
                const std::vector<ReplayAction> lines = answered_menu(act, desk.folder.path());
                answers.expect(lines, 0);
                SendMessageW(desk.window.handle(), WM_COMMAND, MAKEWPARAM(win32::menu_id(*menu_command(act.name)), 0),
                             0);
                desk.pump();
                answers.expect({}, 0);  // its answer lives no longer than its lines
                break;
            }
            case Act::Kind::Pick:
                desk.window.pick(act.number);
                desk.pump();
                break;
        }
    desk.window.replay_with(nullptr);
    Seen seen{messages, {}, {}, {}, {}, desk.window.ended()};
    if (!seen.ended) {
        seen.title = win32::narrow(win32::window_text(desk.window.handle()));
        seen.status = win32::narrow(win32::window_text(desk.window.status_bar()));
        seen.focus = desk.focused();
        for (const auto& box : c.boxes) seen.boxes.push_back(win32::narrow(win32::window_text(desk[box.first])));
    }
    expect_seen(c, seen, desk.folder.path());
}

INSTANTIATE_TEST_SUITE_P(Day, Win32Behaviour, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing::behaviour
