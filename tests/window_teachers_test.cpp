// "Вчителі списку…" in the window: a modal list the keyboard picks from.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

void add_teacher(WindowDesk& desk, const QString& name) {
    desk.type("Text2", name);
    desk.click("Command2");
}

// The rows as the dialog shows them, then Down and Enter from the first row.
QStringList pick_second_row() {
    QStringList rows;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return rows;
    auto* table = dialog->findChild<QTableWidget*>();
    if (!table || dialog->focusWidget() != table) {
        dialog->reject();
        return rows;
    }
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
        // the sums stand to the right
        if (!(table->item(r, 3)->textAlignment() & Qt::AlignRight)) cells << "not right-aligned";
        rows << cells.join('|');
    }
    rows << table->accessibleName();
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) rows << button->text();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Return);
    return rows;
}

TEST(WindowTeachers, ListsTheTeachersAndEnterPutsThePickedOneOnTheForm) {
    WindowDesk desk;
    desk.click("Command1");
    add_teacher(desk, "Перша Ольга");
    add_teacher(desk, "Друга Ірина");
    add_teacher(desk, "Третя Ніна");
    desk.messages.shown.clear();
    QStringList rows;
    QTimer::singleShot(0, [&] { rows = pick_second_row(); });
    desk.window.action("mnuTeachers")->trigger();
    EXPECT_EQ(rows, (QStringList{"1|Перша Ольга|спеціаліст(1)|0,00", "2|Друга Ірина|спеціаліст(1)|0,00",
                                 "3|Третя Ніна|спеціаліст(1)|0,00", "Вчителі списку", "&Вибрати", "&Закрити"}));
    EXPECT_EQ(desk.look("Text2").text, "Друга Ірина");
    ASSERT_EQ(desk.messages.shown.size(), 1U);
    EXPECT_NE(desk.messages.shown[0].text.find("Дані вчителя № 2 «Друга Ірина» внесено у форму"), std::string::npos);
}

// The buttons do what Enter and Escape do: "Вибрати" picks the current row,
// "Закрити" picks none and leaves the form as it was.
struct ButtonCase {
    const char* name;
    const char* button;
    const char* on_form;
};

class TeacherButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TeacherButtons, DoWhatTheirKeysDo) {
    WindowDesk desk;
    desk.click("Command1");
    add_teacher(desk, "Перша Ольга");
    add_teacher(desk, "Друга Ірина");
    desk.type("Text2", "Набрана");
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* table = dialog->findChild<QTableWidget*>();
        table->setCurrentCell(1, 0);
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() != GetParam().button) continue;
            clicked = true;
            QTest::mouseClick(button, Qt::LeftButton);
        }
        if (!clicked) dialog->reject();
    });
    desk.window.action("mnuTeachers")->trigger();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(desk.look("Text2").text, GetParam().on_form);
}

constexpr ButtonCase button_cases[] = {
    {"pick", "&Вибрати", "Друга Ірина"},
    {"close", "&Закрити", "Набрана"},
};

INSTANTIATE_TEST_SUITE_P(Buttons, TeacherButtons, ::testing::ValuesIn(button_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
