// "Вчителі списку…" in the window: a modal list the keyboard picks from.
#include <gtest/gtest.h>

#include <QAccessible>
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

// What a screen reader asks of the list's table, walked as at-spi walks it:
// each child and its way back to the table, each cell by row and column, the
// cell with the focus. A warning logged by the toolkit on the way fails the
// walk (Qt says "QAccessibleTable::child: Invalid index at: …" where a child
// asked for stands outside the table's rows).
std::vector<std::string>& toolkit_warnings() {
    static std::vector<std::string> w;
    return w;
}

QtMessageHandler earlier_handler = nullptr;

void keep_warning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // the offscreen platform's own note on every window it shows
    const bool platform_note = text == QLatin1String("This plugin does not support propagateSizeHints()");
    if (type != QtDebugMsg && type != QtInfoMsg && !platform_note) toolkit_warnings().push_back(text.toStdString());
    if (earlier_handler) earlier_handler(type, context, text);
}

QStringList walk_faults(QAccessibleInterface* node) {
    QStringList faults;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) {
            faults << QStringLiteral("child %1 of %2 missing").arg(i).arg(node->childCount());
            continue;
        }
        if (node->indexOfChild(child) != i)
            faults << QStringLiteral("child %1 says it is %2").arg(i).arg(node->indexOfChild(child));
        if (child->parent() == nullptr || child->parent()->object() != node->object())
            faults << QStringLiteral("child %1 names another parent").arg(i);
        (void)child->text(QAccessible::Name);
        (void)child->state();
        faults << walk_faults(child);
    }
    if (QAccessibleTableInterface* table = node->tableInterface()) {
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                QAccessibleInterface* cell = table->cellAt(r, c);
                if (!cell || node->indexOfChild(cell) < 0 || node->child(node->indexOfChild(cell)) != cell)
                    faults << QStringLiteral("cell %1,%2 not among the children").arg(r).arg(c);
            }
        (void)table->selectedCells();
        (void)table->selectedRows();
    }
    return faults;
}

// The current row's first cell as the table's focus child, or a fault.
QString focused_cell(QTableWidget* table) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface* focus = node->focusChild();
    if (!focus || !focus->tableCellInterface()) return QStringLiteral("no cell has the focus");
    return focus->text(QAccessible::Name);
}

TEST(WindowTeachers, AScreenReaderWalksTheListWithoutAWarning) {
    WindowDesk desk;
    desk.click("Command1");
    add_teacher(desk, "Перша Ольга");
    add_teacher(desk, "Друга Ірина");
    add_teacher(desk, "Третя Ніна");
    toolkit_warnings().clear();
    earlier_handler = qInstallMessageHandler(keep_warning);
    QStringList faults, focused;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* table = dialog->findChild<QTableWidget*>();
        const auto walk = [&] {
            faults << walk_faults(QAccessible::queryAccessibleInterface(dialog));
            focused << focused_cell(table);
        };
        walk();
        QTest::keyClick(table, Qt::Key_Down);
        walk();
        QTest::keyClick(table, Qt::Key_Down);
        walk();
        dialog->reject();
    });
    desk.window.action("mnuTeachers")->trigger();
    qInstallMessageHandler(earlier_handler);
    EXPECT_EQ(faults.join('\n').toStdString(), "");
    EXPECT_EQ(focused, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(toolkit_warnings(), std::vector<std::string>{});
}

// The buttons do what Enter and Escape do: "Вибрати" picks the current row,
// "Закрити" picks none and leaves the form as it was.
struct ButtonCase {
    const char* name;
    const char* button;
    const char* on_form;
    char latin_key;  // the key of its letter in the English layout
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

// Alt with the key of a button's letter does what the button does, with the English layout on too.
TEST_P(TeacherButtons, AnswerAltWithTheKeyOfTheirLetterInTheEnglishLayout) {
    WindowDesk desk;
    desk.click("Command1");
    add_teacher(desk, "Перша Ольга");
    add_teacher(desk, "Друга Ірина");
    desk.type("Text2", "Набрана");
    bool open = false, held = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* table = dialog->findChild<QTableWidget*>();
        table->setCurrentCell(1, 0);
        // the offscreen platform makes no window active by itself
        QApplication::setActiveWindow(dialog);
        open = QApplication::activeWindow() == dialog;
        table->setFocus();
        const char key = GetParam().latin_key;
        QTest::sendKeyEvent(QTest::Click, table, static_cast<Qt::Key>(Qt::Key_A + (key - 'a')), QString(QChar(key)),
                            Qt::AltModifier);
        // a key that did nothing fails the test instead of holding it
        QTimer::singleShot(2000, dialog, [&held, dialog] {
            held = true;
            dialog->reject();
        });
    });
    desk.window.action("mnuTeachers")->trigger();
    EXPECT_TRUE(open);
    EXPECT_FALSE(held) << "the key did nothing";
    EXPECT_EQ(desk.look("Text2").text, GetParam().on_form);
}

constexpr ButtonCase button_cases[] = {
    {"pick", "&Вибрати", "Друга Ірина", 'd'},
    {"close", "&Закрити", "Набрана", 'p'},
};

INSTANTIATE_TEST_SUITE_P(Buttons, TeacherButtons, ::testing::ValuesIn(button_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
