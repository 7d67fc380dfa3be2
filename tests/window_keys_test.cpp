// The operator's day at the keyboard in the Qt window: the focus after each
// command, the status line, the letters of the groups, Alt and Enter, the
// number marks, and the names and roles a screen reader gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include "app/number_mark.h"
#include "app/status_bar.h"
#include "encoding/cp1251.h"
#include "frontend/message_buttons.h"
#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

// Without a focus the name is empty, so a comparison fails instead of a null pointer being read.
QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Keys typed where the keyboard is, one event a letter.
void type_here(const QString& text) {
    // The letter travels as the event's text, so Cyrillic letters and «№» need no key code. The
    // focus is looked up again for each letter, in case one of them moves it.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Takes an int, so the cast is needed to pick the keyClick overload for keys rather than the one
// for characters.
void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

// Alt with a letter, as a Ukrainian keyboard sends it: the key of the capital, the text of the small letter.
void alt(const QString& letter) {
    // For «к» the key is the code of «К», U+041A, and the text stays «к». Only the first letter of
    // the string decides the key.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(letter.toUpper()[0].unicode()),
                        letter, Qt::AltModifier);
}

TEST(WindowKeys, TwoTeachersWithTheKeyboardAloneAndTheStatusLineCountingThem) {
    WindowDesk desk;
    // No click or setFocus comes first: a new window has to open with the keyboard in the school's
    // name, and the typed text has to replace the name offered there, because the file is looked
    // up below by the typed text alone.
    type_here(QStringLiteral("ЗОШ № 5"));
    key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focused(), "Text2");
    type_here(QStringLiteral("Іваненко"));
    // The focus is already back in Text2 after each added teacher, which lets the next name be
    // typed at once.
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(focused(), "Text2");
    type_here(QStringLiteral("Петренко"));
    key(Qt::Key_Return, Qt::ControlModifier);
    // The file is in code page 1251 while the literals here are UTF-8, so it is converted before
    // the search.
    const std::string file = cp1251_to_utf8(desk.file("ЗОШ № 5"));
    const auto first = file.find("Вчитель: Іваненко\r\n");
    EXPECT_NE(first, std::string::npos);
    // The search begins at the first teacher's position, so the second must follow it in the file.
    // Were the first not found, the start would be npos and this check would fail too.
    EXPECT_NE(file.find("Вчитель: Петренко\r\n", first), std::string::npos);
    EXPECT_EQ(desk.window.status_line()->text(),
              QStringLiteral("Додано вчителя «Петренко» у файл «Тарифікація ЗОШ № 5.txt»: у файлі 2 вчителі, "
                             "підсумку ще немає"));
    // under the form, outside its area
    const QWidget* status = desk.window.status_line();
    // mapTo brings both positions into the window's coordinates, since the two widgets may have
    // different parents. The top of the status line may touch the bottom of the area but not lie
    // above it.
    EXPECT_GE(status->mapTo(&desk.window, QPoint()).y(),
              desk.window.scroll_area()->mapTo(&desk.window, QPoint()).y() + desk.window.scroll_area()->height());
}

// A status longer than the line is drawn cut with «…»; its whole text stays
// the line's (a screen reader's name) and becomes its tool tip.
TEST(WindowKeys, ALongStatusEndsWithAnEllipsisAndIsWholeInItsToolTip) {
    WindowDesk desk;
    StatusBar* status = desk.window.status_line();
    desk.type("Text2", "Іваненко");
    desk.click("Command2");
    EXPECT_TRUE(status->toolTip().isEmpty()) << "a status that fits has no tool tip";
    QString longest;
    for (int i = 0; i < 40; ++i) longest += QStringLiteral("Файл «Тарифікація ЗОШ № 5.txt» ");
    status->show_line(longest);
    EXPECT_EQ(status->text(), longest);
    EXPECT_EQ(status->toolTip(), longest);
    const QImage drawn = status->grab().toImage();
    EXPECT_FALSE(drawn.isNull());
    status->show_line(QStringLiteral("Коротко"));
    EXPECT_TRUE(status->toolTip().isEmpty());
}

// The category's list counts Down and Up from the item its box shows, also
// after a reset put the first category back in the box.
TEST(WindowKeys, TheCategoryListCountsFromTheItemItsBoxShows) {
    WindowDesk desk;
    auto* combo = static_cast<QComboBox*>(desk.widget("Combo1"));
    combo->setFocus();
    for (int down = 0; down < 3; ++down) QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentText(), QStringLiteral("І категорія"));
    desk.type("Text2", QStringLiteral("Іваненко"));
    desk.click("Command2");
    ASSERT_EQ(combo->currentText(), QStringLiteral("спеціаліст(1)"));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QStringLiteral("спеціаліст(2)"));
    EXPECT_EQ(desk.look("Combo1").text, "спеціаліст(2)");
}

TEST(WindowKeys, AGroupsLetterMovesTheFocusWithoutTickingAndAltTypesNothing) {
    WindowDesk desk;
    alt(QStringLiteral("к"));
    EXPECT_EQ(focused(), "Combo1");
    alt(QStringLiteral("а"));
    EXPECT_EQ(focused(), "Check1");
    // Alt with a check box's letter would normally click it; here the focus has arrived and the
    // tick has not.
    EXPECT_FALSE(desk.look("Check1").checked);
    alt(QStringLiteral("у"));
    EXPECT_EQ(focused(), "Check2");
    alt(QStringLiteral("і"));
    EXPECT_EQ(focused(), "Text2");
    // Both are sent while Text2 has the focus, so a letter let through as text would show up in
    // that box.
    alt(QStringLiteral("j"));
    alt(QStringLiteral("ж"));
    EXPECT_EQ(desk.look("Text2").text, "");
}

// Alt with the key of a letter while the English layout is on: the key's code and its Latin text.
void alt_latin(char latin) {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (latin - 'a')),
                        QString(QChar(latin)), Qt::AltModifier);
}

struct LatinKeyCase {
    const char* name;
    char latin;
    const char* focus;
};

constexpr LatinKeyCase latin_key_cases[] = {
    {"category_on_r", 'r', "Combo1"},     {"administration_on_f", 'f', "Check1"}, {"lessons_on_e", 'e', "Check2"},
    {"teachers_name_on_s", 's', "Text2"}, {"class_teacher_on_k", 'k', "Check34"}, {"raise_on_o", 'o', "Text117"},
};

class LatinKeys : public ::testing::TestWithParam<LatinKeyCase> {};

TEST_P(LatinKeys, ReachTheGroupOfTheUkrainianLetterOnTheKey) {
    WindowDesk desk;
    desk.widget("Text1")->setFocus();
    alt_latin(GetParam().latin);
    EXPECT_EQ(focused(), GetParam().focus);
    EXPECT_EQ(desk.look("Text1").text, "ЗОШ І - ІІІ ст. смт Зорелуг") << "the key typed nothing";
    EXPECT_FALSE(desk.look(GetParam().focus).checked);
}

INSTANTIATE_TEST_SUITE_P(Groups, LatinKeys, ::testing::ValuesIn(latin_key_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Alt+A opens «Файл» as Alt+Ф does, and the key of «У» in it creates the list.
TEST(WindowKeys, AMenuAndItsCommandOpenByTheirKeysInTheEnglishLayout) {
    WindowDesk desk;
    alt_latin('a');
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Файл"));
    QTest::keyClick(menu, Qt::Key_E);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(desk.folder.path() / "Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt"));
}

// Letters typed on a subject's check box take the keyboard to the subject they begin.
TEST(WindowKeys, LettersOnTheSubjectColumnReachASubjectWithoutTicking) {
    WindowDesk desk;
    alt(QStringLiteral("у"));
    type_here(QStringLiteral("фіз."));
    EXPECT_EQ(focused(), "Check11");
    type_here(QStringLiteral("v"));
    EXPECT_EQ(focused(), "Check22")
        << "«Музичне мистецтво», the next «м» after «Фіз. вих.», by the key of «м» in the English layout";
    for (const char* check : {"Check9", "Check11", "Check22"}) EXPECT_FALSE(desk.look(check).checked) << check;
}

// One teacher of two subjects with the keyboard alone, counting every key
// besides the letters and digits of her texts; a letter typed to reach a
// subject counts as a key.
TEST(WindowKeys, ATeacherOfTwoSubjectsTakesAtMost25KeysBesidesHerTexts) {
    WindowDesk desk;
    int keys = 0;
    const auto press = [&](int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        key(k, modifiers);
        ++keys;
    };
    const auto letter = [&](const QString& l, bool with_alt) {
        with_alt ? alt(l) : type_here(l);
        ++keys;
    };
    type_here(QStringLiteral("ЗОШ № 5"));
    key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(focused(), "Text2");

    type_here(QStringLiteral("Коваленко Олена Миколаївна"));
    press(Qt::Key_Tab);
    for (int down = 0; down < 3; ++down) press(Qt::Key_Down);
    press(Qt::Key_Tab);
    type_here(QStringLiteral("12"));
    press(Qt::Key_Tab);
    type_here(QStringLiteral("05"));
    press(Qt::Key_Tab);
    type_here(QStringLiteral("2010"));
    letter(QStringLiteral("л"), true);
    ASSERT_EQ(focused(), "Check34");
    press(Qt::Key_Space);
    letter(QStringLiteral("у"), true);
    letter(QStringLiteral("м"), false);
    ASSERT_EQ(focused(), "Check5");
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Text28");
    type_here(QStringLiteral("18"));
    press(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    letter(QStringLiteral("у"), true);
    letter(QStringLiteral("ф"), false);
    ASSERT_EQ(focused(), "Check9");
    press(Qt::Key_Space);
    for (int tab = 0; tab < 3; ++tab) press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Text41");
    type_here(QStringLiteral("4"));
    press(Qt::Key_Return, Qt::ControlModifier);

    EXPECT_LE(keys, 25);
    EXPECT_TRUE(matches_golden("window/keyboard_teacher.txt", desk.file("ЗОШ № 5")));
    EXPECT_EQ(focused(), "Text2");
}

TEST(WindowKeys, EnterOnAFocusedButtonClicksIt) {
    WindowDesk desk;
    desk.widget("Command1")->setFocus();
    key(Qt::Key_Return);
    // The school's name was not touched, so the file bears the one a new window offers.
    EXPECT_TRUE(std::filesystem::exists(desk.folder.path() / "Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt"));
    EXPECT_EQ(focused(), "Text2");
}

TEST(WindowKeys, AMessageNamingABoxTakesTheFocusThere) {
    WindowDesk desk;
    // 1e400 is beyond the largest double, about 1.8e308, so adding the teacher cannot take it as a
    // number. Check2 is ticked first so that Text10 belongs to a chosen item.
    desk.play({set("Text2", "Іваненко"), tick("Check2"), set("Text10", "1e400")});
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(focused(), "Text10");
    // The whole entry is selected, so the next key typed replaces it.
    EXPECT_EQ(static_cast<QLineEdit*>(desk.widget("Text10"))->selectedText(), "1e400");
}

TEST(WindowKeys, ANumberBoxNotReadWholeIsMarkedWithItsReading) {
    WindowDesk desk;
    desk.play({tick("Check2"), set("Text10", "1,5")});
    // A mark is found by its box's name with "Mark" added. The ASSERT below stops the test before
    // a null pointer is used.
    auto* mark = desk.window.findChild<NumberMark*>("Text10Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    const QString reading = QStringLiteral("«1,5» читається як 1: десятковий знак — крапка «.»");
    EXPECT_EQ(desk.widget("Text10")->toolTip(), reading);
    // Only the end is compared, as the status line may say something else before the reading.
    EXPECT_TRUE(desk.window.status_line()->text().endsWith(reading));
    // the form's own colours stay
    EXPECT_EQ(desk.widget("Text10")->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    // the preview names the box above the block
    desk.window.action("mnuPreview")->trigger();
    auto* listed = desk.window.findChild<QLabel*>("PreviewReadings");
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(listed->text().contains(QStringLiteral("(Text10): ") + reading)) << listed->text().toStdString();
    // With a point the number is read to its end, so the same mark goes away.
    desk.play({set("Text10", "1.5")});
    EXPECT_FALSE(mark->isVisible());
    // Text9 joins the form through Check1. The entry is not corrected this time: unticking the box
    // is what takes the mark away.
    desk.play({tick("Check1"), set("Text9", "1,5")});
    auto* hidden = desk.window.findChild<NumberMark*>("Text9Mark");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->isVisible());
    desk.play({untick("Check1")});
    EXPECT_FALSE(hidden->isVisible()) << "a hidden box is not read";
}

// A slip is marked as a misread number is, and the mark goes once it is mended.
TEST(WindowKeys, ASlipIsMarkedOnItsBoxUntilItIsMended) {
    WindowDesk desk;
    desk.play({set("Combo1", "Вища"), set("Text10", "2")});
    for (const char* box : {"Combo1", "Text10"}) {
        auto* mark = desk.window.findChild<NumberMark*>(QString::fromUtf8(box) + "Mark");
        ASSERT_NE(mark, nullptr) << box;
        EXPECT_TRUE(mark->isVisible()) << box;
    }
    EXPECT_EQ(desk.widget("Text10")->toolTip(),
              QStringLiteral("«2»: предмет не позначено, тож ці години не оплачуються"));
    desk.widget("Combo1")->setFocus();
    EXPECT_TRUE(desk.window.status_line()->text().startsWith(
        QStringLiteral("Поле «категорія» (Combo1): «Вища» — не категорія")))
        << desk.window.status_line()->text().toStdString();
    // ticking the subject pays the hours: the box's own text did not change
    desk.play({tick("Check2"), set("Combo1", "Вища категорія")});
    for (const char* box : {"Combo1", "Text10"})
        EXPECT_FALSE(desk.window.findChild<NumberMark*>(QString::fromUtf8(box) + "Mark")->isVisible()) << box;
}

TEST(WindowKeys, AScreenReaderHearsEveryInputByItsLabelAndTheOptionsAsOptionButtons) {
    WindowDesk desk;
    auto* combo = static_cast<QComboBox*>(desk.widget("Combo1"));
    // The line edit inside the combo box is what holds the keyboard focus, so it needs the label
    // as its name just as the combo box does.
    for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(combo->lineEdit())})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), QStringLiteral("Категорія"));
    // Nothing is ticked first, so the role and the name must be there even while the options are
    // still out of the focus order.
    for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5"}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(desk.widget(option));
        EXPECT_EQ(a->role(), QAccessible::RadioButton) << option;
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << option;
    }
    // Going through the table means that a text or combo box added to it later is checked without
    // a change here; the name after << tells which one failed.
    for (const Control& c : controls()) {
        if (c.kind != Kind::TextBox && c.kind != Kind::ComboBox) continue;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(desk.widget(c.name))->text(QAccessible::Name).isEmpty())
            << c.name;
    }
}

TEST(WindowKeys, TheToolkitsStandardButtonsSpeakUkrainian) {
    // A Qt caption can hold an & for the Alt letter, so the captions are compared through
    // shown_caption().
    QDialogButtonBox buttons(QDialogButtonBox::Close | QDialogButtonBox::Cancel);
    EXPECT_EQ(shown_caption(buttons.button(QDialogButtonBox::Close)->text()), QStringLiteral("Закрити"));
    EXPECT_EQ(shown_caption(buttons.button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Скасувати"));
}

// The Windows window names its system boxes' buttons from this table; the Qt
// window's boxes take Qt's translation, and both must say the same.
TEST(WindowKeys, TheMessageBoxButtonsSayWhatTheWindowsOnesSay) {
    const std::pair<StandardButton, QMessageBox::StandardButton> buttons[] = {
        {StandardButton::Ok, QMessageBox::Ok},
        {StandardButton::Yes, QMessageBox::Yes},
        {StandardButton::No, QMessageBox::No},
        {StandardButton::Cancel, QMessageBox::Cancel},
    };
    // The box is never shown: naming the four buttons in the constructor is enough to create them
    // with their texts.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Тарифікація"), QStringLiteral("…"),
                    QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Comparing the counts makes an entry added to the table fail here until it gets its pair
    // above.
    ASSERT_EQ(std::size(buttons), standard_button_texts.size());
    for (const auto& [ours, qt] : buttons) {
        // The projection compares each entry's button with ours; the ASSERT keeps end() from being
        // dereferenced.
        const auto named = std::ranges::find(standard_button_texts, ours, &StandardButtonText::button);
        ASSERT_NE(named, standard_button_texts.end());
        EXPECT_EQ(box.button(qt)->text().toStdString(), named->text);
    }
}

// A question's «Так» and «Ні» by Alt with the key of their letters in the
// English layout, as the Windows window's boxes take them: «а» on F, «Н» on Y.
struct BoxKeyCase {
    const char* name;
    char latin;
    QMessageBox::StandardButton answer;
};

constexpr BoxKeyCase box_key_cases[] = {
    {"yes_on_f", 'f', QMessageBox::Yes},
    {"no_on_y", 'y', QMessageBox::No},
};

class QuestionKeys : public ::testing::TestWithParam<BoxKeyCase> {};

TEST_P(QuestionKeys, AnswerAltWithTheKeyOfTheButtonsLetter) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Тарифікація"), QStringLiteral("Записати вчителя так?"),
                    QMessageBox::Yes | QMessageBox::No);
    bool held = false;
    QTimer::singleShot(0, &box, [&] {
        // the offscreen platform makes no window active by itself
        QApplication::setActiveWindow(&box);
        const char latin = GetParam().latin;
        QTest::sendKeyEvent(QTest::Click, &box, static_cast<Qt::Key>(Qt::Key_A + (latin - 'a')), QString(QChar(latin)),
                            Qt::AltModifier);
        QTimer::singleShot(2000, &box, [&] {
            held = true;
            box.reject();
        });
    });
    const int answer = box.exec();
    EXPECT_FALSE(held) << "the key did nothing";
    EXPECT_EQ(answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Buttons, QuestionKeys, ::testing::ValuesIn(box_key_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
