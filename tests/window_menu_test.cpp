// The menu bar above the form: its menus, their shortcuts, and taking the last
// teacher back from the keyboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

struct Item {
    const char* menu;
    const char* caption;
    const char* shortcut;
};

TEST(WindowMenu, HasItsMenusWithTheirShortcuts) {
    WindowDesk desk;
    const Item expected[] = {
        {"Файл", "Утворити нову тарифікацію", "Ctrl+Shift+N"},
        {"Файл", "Додати в тарифікацію", "Ctrl+Return"},
        {"Файл", "Підсумок", "Ctrl+Shift+P"},
        {"Правка", "Скасувати останнього вчителя", "Ctrl+Z"},
        {"Правка", "Повернути введене", "Ctrl+Shift+R"},
        {"Вигляд", "Перегляд", "F5"},
    };
    std::vector<std::tuple<QString, QString, QString>> items;
    for (QAction* menu : desk.window.menu_bar()->actions())
        for (QAction* a : menu->menu()->actions())
            items.emplace_back(menu->text(), a->text(), a->shortcut().toString(QKeySequence::PortableText));
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i], std::tuple(QString::fromUtf8(expected[i].menu), QString::fromUtf8(expected[i].caption),
                                       QString::fromUtf8(expected[i].shortcut)));
    EXPECT_TRUE(desk.window.menu_bar()->isVisible());
}

struct ShortcutCase {
    const char* action;
    QKeyCombination keys;
    const char* focus;  // where the operator's keyboard focus is
};

void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.action << "_from_" << c.focus; }

class WindowShortcut : public ::testing::TestWithParam<ShortcutCase> {};

// A text box takes Ctrl+Z for its own undo unless told otherwise.
TEST_P(WindowShortcut, ReachesItsCommandFromWhereTheFocusIs) {
    WindowDesk desk;
    const ShortcutCase& c = GetParam();
    QSignalSpy triggered(desk.window.action(c.action), &QAction::triggered);
    QWidget* focus = desk.widget(c.focus);
    desk.click(c.focus);
    if (auto* combo = qobject_cast<QComboBox*>(focus)) focus = combo->lineEdit();
    ASSERT_TRUE(focus->hasFocus());
    QTest::keyClick(focus, c.keys.key(), c.keys.keyboardModifiers());
    EXPECT_EQ(triggered.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowShortcut,
                         ::testing::Values(ShortcutCase{"mnuTakeBack", Qt::CTRL | Qt::Key_Z, "Text2"},
                                           ShortcutCase{"mnuTakeBack", Qt::CTRL | Qt::Key_Z, "Combo1"},
                                           ShortcutCase{"mnuTakeBack", Qt::CTRL | Qt::Key_Z, "Check20"},
                                           ShortcutCase{"mnuPreview", Qt::Key_F5, "Text2"},
                                           ShortcutCase{"mnuAdd", Qt::CTRL | Qt::Key_Return, "Text2"},
                                           ShortcutCase{"mnuCreate", Qt::CTRL | Qt::SHIFT | Qt::Key_N, "Text1"},
                                           ShortcutCase{"mnuSummary", Qt::CTRL | Qt::SHIFT | Qt::Key_P, "Text110"}),
                         [](const auto& info) { return std::string(info.param.action) + "_from_" + info.param.focus; });

TEST(WindowTakeBack, CtrlZInATextBoxTakesTheTeacherBackAndFillsTheFormAgain) {
    WindowDesk desk;
    desk.click("Command1");
    const std::string title = desk.file();
    desk.type("Text2", "Іваненко Іван Іванович");
    desk.click("Check5");
    desk.type("Text28", "18");
    desk.click("Command2");
    ASSERT_NE(desk.file(), title);
    ASSERT_EQ(desk.look("Text2").text, "");

    desk.click("Text2");
    QTest::keyClick(desk.widget("Text2"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_EQ(desk.file(), title);
    EXPECT_EQ(desk.look("Text2").text, "Іваненко Іван Іванович");
    EXPECT_EQ(desk.look("Check5"), (Look{"Математика", true, true, true}));
    EXPECT_EQ(desk.look("Text28").text, "18");
    EXPECT_EQ(desk.look("Label15").text, "0");

    // nothing more: the message says so, and the teacher's inputs stay
    QTest::keyClick(desk.widget("Text2"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(desk.messages.shown, (std::vector<Message>{{"Повідомлення!",
                                                          "Немає вчителя, якого можна скасувати: усіх вчителів, "
                                                          "доданих у цьому вікні, уже скасовано."}}));
    EXPECT_EQ(desk.look("Text2").text, "Іваненко Іван Іванович");
}

TEST(WindowMenu, AddFromTheMenuWritesWhatTheButtonWrites) {
    WindowDesk by_menu, by_button;
    for (WindowDesk* desk : {&by_menu, &by_button}) desk->type("Text2", "Іваненко Іван Іванович");
    by_menu.window.action("mnuAdd")->trigger();
    by_button.click("Command2");
    EXPECT_EQ(by_menu.file(), golden("window/added.txt", by_menu.file()));
    EXPECT_EQ(by_menu.file(), by_button.file());
}

}  // namespace
}  // namespace tariff::testing
