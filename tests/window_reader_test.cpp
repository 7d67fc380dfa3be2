// What a screen reader gets from the Qt window in the process itself, where
// no accessibility bus runs: the window a window, the status line a status
// bar named by its text, the rates dialog's grade boxes named, and the rate
// boxes named by the grades the dialog set.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>

#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

QString reader_name(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

// The offscreen platform raises no events (the at-spi walk hears them):
// here the line's name is its text after each command.
TEST(WindowReader, TheStatusLineIsAStatusBarNamedByItsText) {
    WindowDesk desk;
    auto* line = desk.window.findChild<QLabel*>("StatusLine");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&desk.window)->role(), QAccessible::Window);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(line);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->text(QAccessible::Description), QStringLiteral("Рядок стану"));
    desk.click("Command1");  // a new list
    EXPECT_TRUE(reader_name(line).startsWith("Утворено нову тарифікацію")) << reader_name(line).toStdString();
    desk.type("Text2", "Іваненко Олена");
    desk.click("Command2");  // the teacher added
    EXPECT_TRUE(reader_name(line).startsWith("Додано вчителя «Іваненко Олена»")) << reader_name(line).toStdString();
    EXPECT_EQ(reader_name(line), line->text());
}

TEST(WindowReader, TheRatesDialogNamesItsGradeBoxesAndTheRateBoxesFollowItsGrades) {
    WindowDesk desk;
    QStringList grade_names;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        int grade = 10;
        for (auto* spin : dialog->findChildren<QSpinBox*>()) {
            grade_names << reader_name(spin);
            spin->setValue(grade++);
        }
        dialog->accept();
    });
    desk.window.action("mnuRates")->trigger();
    EXPECT_EQ(grade_names,
              (QStringList{"Розряд ставки спеціаліста(1)", "Розряд ставки спеціаліста(2)",
                           "Розряд ставки спеціаліста ІІ категорії", "Розряд ставки спеціаліста І категорії",
                           "Розряд ставки спеціаліста вищої категорії", "Розряд ставки посади"}));
    EXPECT_EQ(reader_name(desk.widget("Text110")), "Тарифікаційний розряд 10 — ставка спеціаліста(1), грн");
    EXPECT_EQ(reader_name(desk.widget("Text115")), "Тарифікаційний розряд 15 — ставка посади, грн");
}

}  // namespace
}  // namespace tariff::testing
