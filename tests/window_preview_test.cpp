// "Перегляд": the lines the add command would append, shown as the operator
// fills the form, byte for byte what the command then writes.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "app/preview_window.h"
#include "encoding/cp1251.h"
#include "tests/teacher_forms.h"
#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

QLabel* label(const WindowDesk& desk, const char* name) {
    return desk.window.preview()->findChild<QLabel*>(QString::fromLatin1(name));
}

// F5 where the operator's keyboard focus is, as the operator presses it.
void press_f5(WindowDesk& desk) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &desk.window, Qt::Key_F5);
}

bool preview_shows(WindowDesk& desk, const std::function<bool()>& seen) {
    return QTest::qWaitFor([&] { return desk.window.preview()->isVisible() && seen(); }, 2000);
}

// The lines as the file would get them: Windows-1251, CR LF after each.
std::string encoded(const QStringList& lines) {
    std::string text;
    for (const QString& line : lines) text += line.toStdString() + "\r\n";
    return to_cp1251(text).bytes;
}

class WindowPreview : public ::testing::TestWithParam<TeacherForm> {};

TEST_P(WindowPreview, ShowsTheBlockTheAddCommandThenWrites) {
    WindowDesk desk;
    desk.click("Command1");
    const std::string title = desk.file();
    press_f5(desk);
    desk.play(GetParam().steps);
    const std::string teacher = "Вчитель: " + desk.window.form().text("Text2");
    ASSERT_TRUE(preview_shows(desk, [&] {
        return !desk.window.preview()->lines().isEmpty() && desk.window.preview()->lines()[0].toStdString() == teacher;
    }));
    // nothing written while it is shown
    EXPECT_EQ(desk.file(), title);
    const std::string shown = encoded(desk.window.preview()->lines());

    desk.click("Command2");
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_EQ(desk.file(), title + shown);
    EXPECT_TRUE(label(desk, "PreviewMessages")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Forms, WindowPreview, ::testing::ValuesIn(teacher_forms().begin(), teacher_forms().end()),
                         [](const auto& info) { return std::string(info.param.name); });

// Other posts, typed into their lists and boxes, stand in the preview as the add then writes them.
INSTANTIATE_TEST_SUITE_P(OtherPosts, WindowPreview,
                         ::testing::Values(TeacherForm{"TwoOtherPosts",
                                                       {set("Text2", "Ткаченко Марія"), set("Combo1", "І категорія"),
                                                        set("Combo2", "Вихователь ГПД"), set("Text121", "10"),
                                                        set("Combo3", "Практичний психолог"), set("Text122", "0.5")}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPreview, FollowsTheFormAndWritesNothing) {
    WindowDesk desk;
    press_f5(desk);
    ASSERT_TRUE(preview_shows(desk, [&] { return label(desk, "PreviewMessages")->isVisible(); }));
    // an empty form is no error: the preview says what to type first
    EXPECT_EQ(label(desk, "PreviewMessages")->text(),
              QStringLiteral("Повідомлення! Впишіть ПІП вчителя (Text2): з нього починається блок, і тоді тут стануть "
                             "рядки, які допише «Додати в тарифікацію»."));
    EXPECT_EQ(label(desk, "PreviewHeading")->text(), QStringLiteral("Нічого не буде дописано."));
    EXPECT_TRUE(desk.window.preview()->lines().isEmpty());

    desk.type("Text2", "Іваненко І. І.");
    desk.click("Check20");
    EXPECT_TRUE(preview_shows(desk, [&] {
        return desk.window.preview()->lines().contains(QStringLiteral("Звання: старший вчитель")) &&
               label(desk, "PreviewMessages")->isHidden();
    }));
    EXPECT_EQ(label(desk, "PreviewHeading")->text(),
              QStringLiteral("До файлу «Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt» буде дописано ці рядки:"));

    // a school left out: the message comes first, and the block still follows
    desk.type("Text1", "");
    EXPECT_TRUE(preview_shows(desk, [&] {
        return label(desk, "PreviewMessages")->text() == QStringLiteral("Помилка! Задайте школу!") &&
               !desk.window.preview()->lines().isEmpty();
    }));
    EXPECT_TRUE(std::filesystem::is_empty(desk.folder.path()));
    EXPECT_EQ(desk.window.form().text("Label15"), "0");
    EXPECT_TRUE(desk.messages.shown.empty());
}

TEST(WindowPreview, IsHiddenByF5AndByItsOwnCloseButton) {
    WindowDesk desk;
    QAction* item = desk.window.action("mnuPreview");
    press_f5(desk);
    EXPECT_TRUE(desk.window.preview()->isVisible());
    EXPECT_TRUE(item->isChecked());
    desk.window.activateWindow();
    QTest::keyClick(&desk.window, Qt::Key_F5);
    EXPECT_FALSE(desk.window.preview()->isVisible());
    EXPECT_FALSE(item->isChecked());

    press_f5(desk);
    ASSERT_TRUE(desk.window.preview()->isVisible());
    desk.window.preview()->hide();
    EXPECT_FALSE(item->isChecked());
}

// Nothing the operator has not asked for is built at start-up: the preview,
// the guide and the about window come with their first use.
TEST(WindowPreview, IsBuiltOnFirstUse) {
    WindowDesk desk;
    EXPECT_EQ(desk.window.preview(), nullptr);
    EXPECT_TRUE(desk.window.findChildren<QDialog*>().isEmpty());
    press_f5(desk);
    EXPECT_NE(desk.window.preview(), nullptr);
}

// The preview beside the form: showing it leaves the keyboard where the operator
// is, F5 hides it again also from inside it, and it covers no part of the form,
// whose buttons stay in view (the offscreen screen is narrower than both).
TEST(WindowPreview, NeverTakesTheFocusNorCoversTheForm) {
    WindowDesk desk;
    desk.type("Text2", "Іван");
    press_f5(desk);
    PreviewWindow* preview = desk.window.preview();
    ASSERT_TRUE(preview && preview->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), desk.widget("Text2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
    EXPECT_EQ(desk.window.form().text("Text2"), "Іванo");

    QWidget* form = desk.window.scroll_area();
    const QRect panel(preview->mapTo(&desk.window, QPoint(0, 0)), preview->size());
    EXPECT_FALSE(panel.intersects(QRect(form->mapTo(&desk.window, QPoint(0, 0)), form->size())));
    EXPECT_TRUE(desk.window.screen()->availableGeometry().contains(desk.window.frameGeometry()));
    const QWidget* viewport = desk.window.scroll_area()->viewport();
    for (const char* button : {"Command2", "Command3"}) {
        QWidget* w = desk.widget(button);
        EXPECT_TRUE(viewport->rect().contains(QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()))) << button;
    }

    auto* lines = preview->findChild<QWidget*>("PreviewLines");
    QTest::mouseClick(lines->focusProxy() ? lines->focusProxy() : lines, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), desk.widget("Text2"));
    QTest::keyClick(lines, Qt::Key_F5);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_FALSE(desk.window.action("mnuPreview")->isChecked());
}

}  // namespace
}  // namespace tariff::testing
