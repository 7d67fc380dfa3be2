#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/message_dialog.h"
#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

const Message no_school{"Помилка!", "Задайте школу!"};
const Message no_teacher{"Помилка!", "Задайте дані вчителя!"};
const Message no_file{"Повідомлення!", "Файл з тарифікацією не знайдено!"};

struct CommandCase {
    const char* name;
    std::vector<const char*> clicks;  // the last one is the command under test
    bool clear_school;
    const char* teacher;
    std::vector<Message> messages;
    const char* golden;  // the school's file afterwards, nullptr for none
    bool ends;
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class WindowCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(WindowCommand, RunsFromItsButton) {
    WindowDesk desk;
    const CommandCase& c = GetParam();
    if (c.clear_school) desk.type("Text1", "");
    desk.type("Text2", QString::fromUtf8(c.teacher));
    for (const char* button : c.clicks) desk.click(button);
    EXPECT_EQ(desk.messages.shown, c.messages);
    const std::string file = desk.file(c.clear_school ? "" : "ЗОШ І - ІІІ ст. смт Зорелуг");
    if (c.golden) {
        EXPECT_TRUE(matches_golden(c.golden, file));
    } else {
        EXPECT_EQ(file, "");
    }
    EXPECT_EQ(desk.window.ended(), c.ends);
    EXPECT_EQ(desk.window.isVisible(), !c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, WindowCommand,
    ::testing::Values(CommandCase{"Create", {"Command1"}, false, "", {}, "window/created.txt", false},
                      CommandCase{"CreateWithoutSchool", {"Command1"}, true, "", {no_school}, nullptr, false},
                      CommandCase{"Add", {"Command2"}, false, "Іваненко Іван Іванович", {}, "window/added.txt", false},
                      CommandCase{"AddWithoutTeacher", {"Command2"}, false, "", {no_teacher}, nullptr, false},
                      CommandCase{"AddWithoutEither", {"Command2"}, true, "", {no_school, no_teacher}, nullptr, false},
                      CommandCase{"SummaryWithoutFile", {"Command3"}, false, "", {no_file}, nullptr, true},
                      CommandCase{"CreateAddSummary",
                                  {"Command1", "Command2", "Command3"},
                                  false,
                                  "Іваненко Іван Іванович",
                                  {},
                                  "window/summary.txt",
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// After each command the title says what this window has done, and the
// window grows no taller for it.
TEST(WindowTitle, FollowsTheCommands) {
    WindowDesk desk;
    const QSize size = desk.window.size();
    const auto title = [&] { return desk.window.windowTitle().toStdString(); };
    EXPECT_EQ(title(), "Тарифікація");
    desk.type("Text1", "ЗОШ № 5");
    desk.click("Command1");
    EXPECT_EQ(title(), "Тарифікація — файл «Тарифікація ЗОШ № 5.txt» — підсумок ще не записано");
    for (const char* teacher : {"Коваль О. М.", "Іваненко І. І."}) {
        desk.type("Text2", QString::fromUtf8(teacher));
        desk.click("Command2");
    }
    EXPECT_EQ(title(),
              "Тарифікація — файл «Тарифікація ЗОШ № 5.txt» — у файлі вчителів: 2, останній доданий: Іваненко І. І. — "
              "підсумок ще не записано");
    desk.window.action("mnuTakeBack")->trigger();
    EXPECT_EQ(title(),
              "Тарифікація — файл «Тарифікація ЗОШ № 5.txt» — у файлі вчителів: 1, останній доданий: Коваль О. М. — "
              "підсумок ще не записано");
    // a teacher refused adds nothing
    desk.type("Text2", "");
    desk.click("Command2");
    EXPECT_NE(title().find("у файлі вчителів: 1,"), std::string::npos);
    EXPECT_EQ(desk.window.size(), size);
}

TEST(WindowClose, WritesNothing) {
    WindowDesk desk;
    desk.type("Text2", "Іваненко Іван Іванович");
    desk.click("Check2");
    desk.type("Text10", "4");
    EXPECT_TRUE(desk.window.close());
    EXPECT_FALSE(desk.window.ended());
    EXPECT_TRUE(std::filesystem::is_empty(desk.folder.path()));
    EXPECT_TRUE(desk.messages.shown.empty());
}

// A person closing a window whose teachers wait for their summary is asked
// first; a window that added none, or wrote the summary, closes at once.
TEST(WindowClose, AsksWhileTheSummaryOfItsTeachersIsDue) {
    WindowDesk desk;
    desk.type("Text2", "Іваненко Іван Іванович");
    desk.click("Command2");
    ASSERT_TRUE(desk.messages.shown.empty());
    EXPECT_TRUE(desk.window.close());  // the recorder answers «Так»
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_EQ(desk.messages.shown[0].text,
              "Підсумок ще не записано: у файл «Тарифікація ЗОШ І - ІІІ ст. смт Зорелуг.txt» це вікно додало "
              "вчителів: 1, а рядків підсумку («Сума всіх зарплат» та інших) після них немає. Файл лишиться, як є: "
              "підсумок можна дописати й пізніше — «Файл → Продовжити тарифікацію…», потім «Підсумок».\n\n"
              "Закрити вікно?");

    WindowDesk created;
    created.click("Command1");
    EXPECT_TRUE(created.window.close());
    EXPECT_TRUE(created.messages.shown.empty()) << "no teacher of this window waits";
}

// Without an answerer a person sees a modal box with the title, the text and one OK.
TEST(WindowMessageBox, IsModalWithItsTitleTextAndOneOk) {
    WindowDesk desk;
    desk.type("Text1", "");
    MessageDialog::set_answerer({});
    struct Seen {
        QString title, text;
        QStringList buttons;
        bool modal = false;
    } seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), {}, box->isModal()};
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->standardButton(box->buttons()[0]), QMessageBox::Ok);
        box->buttons()[0]->click();
    });
    desk.click("Command1");
    EXPECT_EQ(seen.title, QStringLiteral("Помилка!"));
    EXPECT_EQ(seen.text, QStringLiteral("Задайте школу!"));
    EXPECT_EQ(seen.buttons.size(), 1);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(std::filesystem::is_empty(desk.folder.path()));
}

}  // namespace
}  // namespace tariff::testing
