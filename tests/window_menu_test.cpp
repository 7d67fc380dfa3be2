// The menu bar above the form: its menus, their shortcuts, and taking the last
// teacher back from the keyboard.
#include <gtest/gtest.h>

#include <fstream>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "app/consolidation_dialog.h"
#include "app/data_folder_dialog.h"
#include "app/list_dialog.h"
#include "encoding/path_text.h"
#include "official_list/list_files.h"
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
        {"Файл", "Продовжити тарифікацію…", "Ctrl+Shift+O"},
        {"Файл", "Додати в тарифікацію", "Ctrl+Return"},
        {"Файл", "Підсумок", "Ctrl+Shift+P"},
        {"Файл", "Зберегти таблицю", "Ctrl+Shift+S"},
        {"Файл", "Тарифікаційний список…", "Ctrl+Shift+L"},
        {"Файл", "Запам'ятати школу й розряди", "Ctrl+Shift+M"},
        {"Файл", "Забути збережене", "Ctrl+Shift+G"},
        {"Файл", "Папка даних…", ""},
        {"Файл", "Розряди за тарифною сіткою…", "Ctrl+Shift+J"},
        {"Файл", "Зведення шкіл…", "Ctrl+Shift+H"},
        {"Правка", "Скасувати останнього вчителя", "Ctrl+Shift+Backspace"},
        {"Правка", "Повернути введене", "Ctrl+Shift+R"},
        {"Правка", "Вчителі списку…", "Ctrl+Shift+T"},
        {"Правка", "Замінити вчителя", "Ctrl+Shift+E"},
        {"Правка", "Вилучити вчителя", "Ctrl+Shift+D"},
        {"Правка", "Перевірка зошитів за годинами уроків", "Ctrl+Shift+U"},
        {"Правка", "Перерахувати список за розрядами форми", "Ctrl+Shift+K"},
        {"Вигляд", "Перегляд", "F5"},
        {"Довідка", "Як працювати", "F1"},
        {"Довідка", "Про програму", ""},
    };
    std::vector<std::tuple<QString, QString, QString>> items;
    for (QAction* menu : desk.window.menu_bar()->actions())
        for (QAction* a : menu->menu()->actions())
            items.emplace_back(shown_caption(menu->text()), shown_caption(a->text()),
                               a->shortcut().toString(QKeySequence::PortableText));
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

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowShortcut,
    ::testing::Values(ShortcutCase{"mnuTakeBack", Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace, "Text2"},
                      ShortcutCase{"mnuTakeBack", Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace, "Combo1"},
                      ShortcutCase{"mnuTakeBack", Qt::CTRL | Qt::SHIFT | Qt::Key_Backspace, "Check20"},
                      ShortcutCase{"mnuPreview", Qt::Key_F5, "Text2"},
                      ShortcutCase{"mnuTeachers", Qt::CTRL | Qt::SHIFT | Qt::Key_T, "Text2"},
                      ShortcutCase{"mnuReplace", Qt::CTRL | Qt::SHIFT | Qt::Key_E, "Text28"},
                      ShortcutCase{"mnuRemove", Qt::CTRL | Qt::SHIFT | Qt::Key_D, "Text2"},
                      ShortcutCase{"mnuAdd", Qt::CTRL | Qt::Key_Return, "Text2"},
                      ShortcutCase{"mnuCreate", Qt::CTRL | Qt::SHIFT | Qt::Key_N, "Text1"},
                      ShortcutCase{"mnuSummary", Qt::CTRL | Qt::SHIFT | Qt::Key_P, "Text110"}),
    [](const auto& info) { return std::string(info.param.action) + "_from_" + info.param.focus; });

TEST(WindowTakeBack, ItsShortcutInATextBoxTakesTheTeacherBackAndFillsTheFormAgain) {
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
    QTest::keyClick(desk.widget("Text2"), Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(desk.messages.shown.empty());
    EXPECT_EQ(desk.file(), title);
    EXPECT_EQ(desk.look("Text2").text, "Іваненко Іван Іванович");
    EXPECT_EQ(desk.look("Check5"), (Look{"Математика", true, true, true}));
    EXPECT_EQ(desk.look("Text28").text, "18");
    EXPECT_EQ(desk.look("Label15").text, "0");

    // nothing more: the message says so, and the teacher's inputs stay
    QTest::keyClick(desk.widget("Text2"), Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(desk.messages.shown, (std::vector<Message>{{"Повідомлення!",
                                                          "Немає вчителя, якого можна скасувати: усіх вчителів, "
                                                          "доданих у цьому вікні, уже скасовано."}}));
    EXPECT_EQ(desk.look("Text2").text, "Іваненко Іван Іванович");
}

// The editing keys of a text box on any platform: none is a menu shortcut.
constexpr QKeySequence::StandardKey box_editing_keys[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::Backspace,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
};

TEST(WindowMenu, NoShortcutIsABoxsEditingKey) {
    // what Windows and the desktops of Linux give a box besides the platform in use here
    QList<QKeySequence> editing{
        QKeySequence("Ctrl+Z"),        QKeySequence("Ctrl+Y"),         QKeySequence("Ctrl+Shift+Z"),
        QKeySequence("Alt+Backspace"), QKeySequence("Ctrl+Insert"),    QKeySequence("Shift+Insert"),
        QKeySequence("Shift+Delete"),  QKeySequence("Ctrl+Backspace"), QKeySequence("Ctrl+Delete"),
        QKeySequence("Ctrl+K"),        QKeySequence("Ctrl+U"),         QKeySequence("Ctrl+A")};
    for (const QKeySequence::StandardKey key : box_editing_keys) editing += QKeySequence::keyBindings(key);
    WindowDesk desk;
    for (const MenuCommand& c : menu_commands())
        EXPECT_FALSE(editing.contains(desk.window.action(c.name)->shortcut())) << c.name;
}

struct EditingCase {
    const char* name;
    QKeySequence (*keys)();  // asked when the test runs: the platform's keys need the application
    const char* expected;    // the box's text after "abc", then the keys; nullptr: its text before "abc"
};

void PrintTo(const EditingCase& c, std::ostream* out) { *out << c.name; }

class WindowBoxEditing : public ::testing::TestWithParam<EditingCase> {};

// The keys do in a box what the platform does there, and no menu command runs.
TEST_P(WindowBoxEditing, KeysEditTheBoxItself) {
    WindowDesk desk;
    for (QAction* a : desk.window.findChildren<QAction*>())
        QObject::connect(a, &QAction::triggered, [a] { ADD_FAILURE() << a->objectName().toStdString(); });
    for (const char* box : {"Text2", "Combo1"}) {
        const std::string before = desk.window.form().text(box);
        desk.type(box, "abc");
        QWidget* w = desk.widget(box);
        if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
        const QKeySequence keys = GetParam().keys();
        for (int i = 0; i < keys.count(); ++i) QTest::keyClick(w, keys[i].key(), keys[i].keyboardModifiers());
        EXPECT_EQ(desk.window.form().text(box), GetParam().expected ? GetParam().expected : before) << box;
    }
    EXPECT_TRUE(desk.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowBoxEditing,
    ::testing::Values(EditingCase{"Undo", [] { return QKeySequence(QKeySequence::Undo); }, nullptr},
                      EditingCase{"CtrlZ", [] { return QKeySequence("Ctrl+Z"); }, nullptr},
                      EditingCase{"UndoThenRedo",
                                  [] {
                                      return QKeySequence(QKeySequence(QKeySequence::Undo)[0],
                                                          QKeySequence(QKeySequence::Redo)[0]);
                                  },
                                  "abc"},
                      EditingCase{"DeleteWord", [] { return QKeySequence("Ctrl+Backspace"); }, ""},
                      EditingCase{"SelectAllAndCut", [] { return QKeySequence("Ctrl+A, Ctrl+X"); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// "Довідка": the guide is the README's part for the operator, the other window
// tells the version and the licence; both open beside the form and stay.
TEST(WindowMenu, HelpShowsTheGuideAndTheVersion) {
    WindowDesk desk;
    desk.window.action("mnuGuide")->trigger();
    auto* guide = desk.window.findChild<QTextBrowser*>("GuideText");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    const QString text = guide->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Для оператора"))) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Що означають повідомлення.")));
    EXPECT_FALSE(text.contains(QStringLiteral("For developers")));
    desk.window.action("mnuAbout")->trigger();
    auto* about = desk.window.findChild<QLabel*>("AboutText");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->text().contains(QStringLiteral("версія " TARIFF_VERSION)));
    EXPECT_TRUE(about->text().contains(QStringLiteral("Ліцензія MIT")));
}

struct FolderCase {
    const char* name;
    bool folder_exists;
    DataFolderDialog::MissingAnswer missing;  // the answer when it does not
    bool chooses_other;                       // the chooser gives another folder, else it is cancelled
    const char* written_to;                   // "data", "other" or nullptr: the folder Command1 writes to
    bool kept;                                // the setting names that folder
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class WindowDataFolder : public ::testing::TestWithParam<FolderCase> {};

// "Файл → Папка даних…" makes the missing folder or takes another, gives it to
// the next command and keeps it in the settings file; a cancel changes nothing.
TEST_P(WindowDataFolder, ChoosesMakesAndKeepsTheFolder) {
    const FolderCase& c = GetParam();
    TempFolder root;
    const auto data = root.path() / "Tar", other = root.path() / "Інша";
    std::filesystem::create_directory(other);
    if (c.folder_exists) std::filesystem::create_directory(data);
    const auto settings = root.path() / "config" / "settings.ini";
    std::filesystem::create_directory(root.path() / "config");
    std::ofstream(settings) << "# kept\ncolour=x\n";
    MessageRecorder messages;
    FormWindow window(data);
    window.set_settings_file(settings);
    int chooser_asked = 0;
    DataFolderDialog::set_asker({[&](QWidget*, const std::filesystem::path&) { return c.missing; },
                                 [&](QWidget*, const std::filesystem::path&) -> std::optional<std::filesystem::path> {
                                     ++chooser_asked;
                                     if (c.chooses_other) return other;
                                     return std::nullopt;
                                 }});
    window.action("mnuDataFolder")->trigger();
    DataFolderDialog::set_asker({});
    static_cast<QAbstractButton*>(window.widget("Command1"))->click();
    const std::string school = "ЗОШ І - ІІІ ст. смт Зорелуг";
    const bool in_data = !school_file(data, school).empty(), in_other = !school_file(other, school).empty();
    EXPECT_EQ(in_data, c.written_to && std::string_view(c.written_to) == "data");
    EXPECT_EQ(in_other, c.written_to && std::string_view(c.written_to) == "other");
    const std::string kept = c.written_to ? path_to_utf8(std::string_view(c.written_to) == "data" ? data : other) : "";
    EXPECT_EQ(read_bytes(settings), c.kept ? "# kept\ncolour=x\ndata_folder=" + kept + "\n" : "# kept\ncolour=x\n");
    EXPECT_EQ(chooser_asked, c.folder_exists || c.missing == DataFolderDialog::MissingAnswer::ChooseOther ? 1 : 0);
    // without a folder the command says where to make or choose one
    if (!c.written_to) {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find("«Файл → Папка даних…»"), std::string::npos);
    } else {
        EXPECT_TRUE(messages.shown.empty());
    }
}

using Answer = DataFolderDialog::MissingAnswer;
INSTANTIATE_TEST_SUITE_P(
    Answers, WindowDataFolder,
    ::testing::Values(FolderCase{"MissingMade", false, Answer::Create, false, "data", true},
                      FolderCase{"MissingOtherChosen", false, Answer::ChooseOther, true, "other", true},
                      FolderCase{"MissingLeftAlone", false, Answer::Cancel, false, nullptr, false},
                      FolderCase{"ExistingOtherChosen", true, Answer::Cancel, true, "other", true},
                      FolderCase{"ExistingKeptOnCancel", true, Answer::Cancel, false, "data", false}),
    [](const auto& info) { return std::string(info.param.name); });

// "Файл → Зведення шкіл…": folders added one at a time (one picked twice stands
// once), one removed again, OK writes the table of the rest into the first.
TEST(WindowMenu, ConsolidatesTheFoldersAddedInItsDialog) {
    WindowDesk north, south;
    TempFolder removed;
    south.type("Text1", "Школа Південна");
    for (WindowDesk* desk : {&north, &south}) {
        desk->type("Text2", "Іваненко Іван");
        desk->click("Command2");
    }
    std::vector<std::filesystem::path> picks{north.folder.path(), south.folder.path(), south.folder.path(),
                                             removed.path()};
    std::size_t picked = 0;
    ConsolidationDialog::set_picker(
        [&](QWidget*, const std::filesystem::path&) -> std::optional<std::filesystem::path> {
            return picks.at(picked++);
        });
    int listed = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (std::size_t i = 0; i < picks.size(); ++i) dialog->findChild<QPushButton*>("addFolder")->click();
        dialog->findChild<QPushButton*>("removeFolder")->click();
        listed = dialog->findChild<QListWidget*>("consolidationFolders")->count();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    north.window.action("mnuConsolidate")->trigger();
    ConsolidationDialog::set_picker({});
    EXPECT_EQ(listed, 2);
    const std::string sheet = read_bytes(north.folder.path() / path_from_utf8("Зведена тарифікація.csv"));
    for (const char* school : {"ЗОШ І - ІІІ ст. смт Зорелуг", "Школа Південна"})
        EXPECT_NE(sheet.find(school), std::string::npos) << school;
    EXPECT_TRUE(std::filesystem::is_empty(removed.path()));
    EXPECT_TRUE(north.window.findChild<QLabel*>("StatusLine")->text().startsWith("Зведення шкіл записано в папку"));
}

TEST(WindowMenu, AddFromTheMenuWritesWhatTheButtonWrites) {
    WindowDesk by_menu, by_button;
    for (WindowDesk* desk : {&by_menu, &by_button}) desk->type("Text2", "Іваненко Іван Іванович");
    by_menu.window.action("mnuAdd")->trigger();
    by_button.click("Command2");
    EXPECT_TRUE(matches_golden("window/added.txt", by_menu.file()));
    EXPECT_EQ(by_menu.file(), by_button.file());
}

// "Тарифікаційний список…" offers the first teacher's date, keeps what was
// typed in the settings, writes the list and opens its document; the next
// time the dialog offers what it kept.
TEST(WindowList, AsksForTheHeadingKeepsItAndOpensTheDocument) {
    WindowDesk desk;
    const auto settings = desk.folder.path() / "settings.ini";
    std::ofstream(settings) << "# kept\n";
    desk.window.set_settings_file(settings);
    desk.click("Command1");
    desk.type("Text2", "Іваненко Іван Іванович");
    desk.type("Text3", "01");
    desk.type("Text4", "09");
    desk.type("Text5", "2026");
    desk.click("Command2");
    std::vector<std::filesystem::path> opened;
    ListDialog::set_opener([&](const std::filesystem::path& p) { opened.push_back(p); });
    const auto fill = [&](const QString& head, std::vector<QString>* offered) {
        QTimer::singleShot(0, [&, head, offered] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            const auto boxes = dialog->findChildren<QLineEdit*>();
            // the full name, the code, the approval, the head's post and name, the date, the chair
            ASSERT_EQ(boxes.size(), 7);
            if (offered)
                for (QLineEdit* b : boxes) offered->push_back(b->text());
            boxes[0]->setText("Зорелузька загальноосвітня школа І-ІІІ ступенів");
            boxes[1]->setText("02147483");
            boxes[4]->setText(head);
            dialog->findChild<QPlainTextEdit*>()->setPlainText("Кравченко Н. П.\n\nЛевченко І. М.\n");
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        desk.window.action("mnuList")->trigger();
    };
    std::vector<QString> first;
    fill("Петренко Марія Іванівна", &first);
    ListDialog::set_opener({});
    EXPECT_EQ(first, (std::vector<QString>{"", "", "ЗАТВЕРДЖУЮ", "Директор", "", "01.09.2026", ""}));
    EXPECT_TRUE(desk.messages.shown.empty());
    const std::string school = "ЗОШ І - ІІІ ст. смт Зорелуг";
    ASSERT_EQ(opened, std::vector<std::filesystem::path>{list_document_path(desk.folder.path(), school)});
    const std::string page = read_bytes(opened[0]);
    for (const char* name :
         {"Петренко Марія Іванівна", "Кравченко Н. П.", "Левченко І. М.", "01.09.2026", "на 2026/2027 навчальний рік",
          "Зорелузька загальноосвітня школа І-ІІІ ступенів", "код за ЄДРПОУ 02147483"})
        EXPECT_NE(page.find(name), std::string::npos) << name;
    const std::string kept = read_bytes(settings);
    EXPECT_TRUE(kept.starts_with("# kept\n")) << kept;
    EXPECT_NE(kept.find("list_head=Петренко Марія Іванівна\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("list_commission=Кравченко Н. П.; Левченко І. М.\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("list_date=\n"), std::string::npos) << "the first teacher's date is not kept: " << kept;

    std::vector<QString> second;
    ListDialog::set_opener([&](const std::filesystem::path& p) { opened.push_back(p); });
    fill("Петренко М. І.", &second);
    ListDialog::set_opener({});
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(second[1], "02147483");
    EXPECT_EQ(second[4], "Петренко Марія Іванівна");
}

}  // namespace
}  // namespace tariff::testing
