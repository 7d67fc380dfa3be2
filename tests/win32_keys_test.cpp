// The keyboard on the Windows form: Tab through the focus order, the menu bar
// from the menu table, and its shortcuts, also while the cursor is in a box.
#include <gtest/gtest.h>

#include "form/control_table.h"
#include "form/menu_table.h"
#include "tests/win32_desk.h"
#include "win32/control_windows.h"
#include "win32/form_menu.h"
#include "win32/wide_text.h"

namespace tariff::testing {
namespace {

// The focus order with the controls that are hidden or disabled left out.
std::vector<std::string> reachable(const WindowDesk& desk) {
    std::vector<std::string> order;
    for (std::string_view name : focus_order())
        if (is_visible(desk[name]) && IsWindowEnabled(desk[name])) order.emplace_back(name);
    return order;
}

std::vector<std::string> walk_with_tab(WindowDesk& desk, std::size_t steps, bool back = false) {
    std::vector<std::string> walked{desk.focused()};
    for (std::size_t i = 1; i < steps; ++i) {
        desk.press(VK_TAB, false, back);
        walked.push_back(desk.focused());
    }
    return walked;
}

TEST(WindowKeys, TabWalksTheFocusOrderAndComesRound) {
    WindowDesk desk;
    std::vector<std::string> order = reachable(desk);
    ASSERT_EQ(desk.focused(), "Text1");
    order.push_back(order.front());
    EXPECT_EQ(walk_with_tab(desk, order.size()), order);
}

TEST(WindowKeys, TabReachesWhatTheTogglesShowAndEnable) {
    WindowDesk desk;
    for (const char* box : {"Check1", "Check29", "Check30", "Check32", "Check33", "Check35"}) desk.click(box);
    SetFocus(desk["Text1"]);
    const std::vector<std::string> order = reachable(desk);
    for (const char* name : {"Option1", "Option5", "Text9", "Text16", "Check31", "Text17", "Text45", "Text109"})
        EXPECT_NE(std::find(order.begin(), order.end(), name), order.end()) << name;
    EXPECT_EQ(walk_with_tab(desk, order.size()), order);
    // tabbing over the options chooses none of them
    for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5"})
        EXPECT_FALSE(desk.window.form().ticked(option)) << option;
}

// The category's list counts Down and Up from the item its box shows, also
// after a reset put the first category back in the box.
TEST(WindowKeys, TheCategoryListCountsFromTheItemItsBoxShows) {
    WindowDesk desk;
    SetFocus(desk["Combo1"]);
    for (int down = 0; down < 3; ++down) desk.press(VK_DOWN);
    ASSERT_EQ(desk.window.form().text("Combo1"), "І категорія");
    desk.type("Text2", "Іваненко");
    desk.click("Command2");
    ASSERT_EQ(desk.window.form().text("Combo1"), "спеціаліст(1)");
    SetFocus(desk["Combo1"]);
    desk.press(VK_DOWN);
    EXPECT_EQ(desk.window.form().text("Combo1"), "спеціаліст(2)");
}

TEST(WindowKeys, ShiftTabWalksBack) {
    WindowDesk desk;
    std::vector<std::string> order = reachable(desk);
    std::vector<std::string> back{order.front()};
    back.insert(back.end(), order.rbegin(), order.rend());
    EXPECT_EQ(walk_with_tab(desk, back.size(), true), back);
}

TEST(WindowMenu, HoldsEveryCommandOfTheTableInItsMenu) {
    WindowDesk desk;
    HMENU bar = desk.window.menu();
    std::size_t menus = 0;
    std::string_view title;
    for (const MenuCommand& c : menu_commands()) {
        if (c.menu != title) {
            title = c.menu;
            ++menus;
        }
        HMENU menu = GetSubMenu(bar, static_cast<int>(menus - 1));
        wchar_t text[128] = {};
        GetMenuStringW(bar, static_cast<UINT>(menus - 1), text, 128, MF_BYPOSITION);
        EXPECT_EQ(shown_text(text), c.menu);
        GetMenuStringW(menu, static_cast<UINT>(win32::menu_id(c)), text, 128, MF_BYCOMMAND);
        EXPECT_EQ(shown_text(text), std::string(c.caption) + "\t" + win32::narrow(win32::shortcut_text(c.shortcut)));
    }
    EXPECT_EQ(GetMenuItemCount(bar), static_cast<int>(menus));
    EXPECT_EQ(win32::shortcut_text("Ctrl+Return"), L"Ctrl+Enter");
}

TEST(WindowMenu, ShortcutsRunTheCommandsFromInsideABox) {
    WindowDesk desk;
    BoxAnswerer answerer;
    const std::string school = desk.window.form().text("Text1");
    SetFocus(desk["Text2"]);
    desk.press('N', true, true);  // Ctrl+Shift+N: a new list
    EXPECT_FALSE(school_file(desk.folder.path(), school).empty());
    desk.type("Text2", "Іваненко Іван Іванович");
    SetFocus(desk["Text2"]);
    desk.press(VK_RETURN, true);  // Ctrl+Enter: the teacher is added, the form reset
    EXPECT_NE(school_file(desk.folder.path(), school).find("\xb2\xe2\xe0\xed\xe5\xed\xea\xee"), std::string::npos);
    EXPECT_EQ(desk.window.form().text("Text2"), "");
    SetFocus(desk["Text3"]);
    desk.press(VK_BACK, true, true);  // Ctrl+Shift+Backspace: taken back into the form
    EXPECT_EQ(desk.window.form().text("Text2"), "Іваненко Іван Іванович");
    EXPECT_EQ(win32::narrow(win32::window_text(desk["Text2"])), "Іваненко Іван Іванович");
    desk.press(VK_F5);
    EXPECT_TRUE(desk.window.preview().shown());
    EXPECT_TRUE(IsWindowVisible(desk.window.preview().handle()));
    EXPECT_NE(desk.window.preview().lines().find("Іваненко Іван Іванович"), std::string::npos);
    const auto* preview = menu_command("mnuPreview");
    EXPECT_EQ(GetMenuState(desk.window.menu(), static_cast<UINT>(win32::menu_id(*preview)), MF_BYCOMMAND) & MF_CHECKED,
              static_cast<UINT>(MF_CHECKED));
    desk.type("Text2", "Петренко Ольга");  // the preview follows the form
    EXPECT_NE(desk.window.preview().lines().find("Петренко Ольга"), std::string::npos);
    desk.press(VK_F5);
    EXPECT_FALSE(IsWindowVisible(desk.window.preview().handle()));
    desk.press('P', true, true);  // Ctrl+Shift+P: the summary ends the program
    EXPECT_TRUE(desk.window.ended());
    EXPECT_FALSE(IsWindow(desk.window.handle()));
    EXPECT_TRUE(answerer.answered().empty());
}

}  // namespace
}  // namespace tariff::testing
