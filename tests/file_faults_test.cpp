/*
 * Checks what the commands do when they cannot write: a folder stands in the file's place, the
 * data folder is missing, the school's name cannot be a file name, or a text does not fit the
 * file. A refused add or title must say why and keep what was typed, so that the operator can mend
 * the cause and click again. The summary differs: it ends the program even on failure, so its
 * message has to carry the totals. Most checks read the recorded messages, the form's labels and
 * the temporary folder after the steps.
 */
#include <gtest/gtest.h>

#include "form/control_table.h"
#include "tests/steps.h"

namespace tariff::testing {
namespace {

// Must equal the school the form starts with. The tests put their obstacle at this school's path,
// and under another name the write would simply succeed.
const std::string school = "ЗОШ І - ІІІ ст. смт Зорелуг";

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A folder where the file should be fails to open even for root.
TEST(UnwritableFile, AddKeepsTheFormAndTheTotalsAndSaysWhy) {
    Desk desk;
    std::filesystem::create_directory(tariffication_path(desk.folder.path(), school));
    // Check20 is ticked so that the test can tell a form left whole from one where just the name
    // was kept.
    play(desk, {set("Text2", "Іваненко І. І."), tick("Check20"), click("Command2")});

    // An ASSERT, since the next lines index the first message and must not run on an empty list.
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_EQ(desk.messages.shown[0].title, "Помилка!");
    EXPECT_EQ(desk.messages.shown[0].text,
              "Не вдалося записати файл «" + path_to_utf8(tariffication_path(desk.folder.path(), school)) +
                  "»: на місці файлу стоїть папка. Усуньте причину і натисніть кнопку ще раз.");
    // Still the starting text. A successful add writes its total with a leading space, even a zero
    // one, so "0" here shows the labels were not rewritten.
    EXPECT_EQ(desk.form.text("Label15"), "0");
    EXPECT_EQ(desk.form.text("Label19"), "0");
    EXPECT_EQ(desk.form.text("Text2"), "Іваненко І. І.");
    EXPECT_TRUE(desk.form.ticked("Check20"));
    // The flag is raised although the write failed, so "!" does not prove that a file exists.
    EXPECT_EQ(desk.form.text("Label20"), "!");

    // the cause mended, the same click writes the teacher
    std::filesystem::remove(tariffication_path(desk.folder.path(), school));
    // Only the click is repeated; the name and the tick have to come from what the form kept.
    play(desk, {click("Command2")});
    // The file is compared as raw Windows-1251 bytes, one for each Cyrillic letter, while this
    // source holds its other texts in UTF-8.
    EXPECT_TRUE(starts_with(desk.file(), "\xC2\xF7\xE8\xF2\xE5\xEB\xFC: "));  // "Вчитель: "
    // 1397 × 1.1 = 1536.7: the tick kept through the failure still raises the rate, and the failed
    // attempt added nothing to the total.
    EXPECT_EQ(desk.form.text("Label15"), " 1536.7");
    EXPECT_EQ(desk.form.text("Text2"), "");
}

TEST(UnwritableFile, CreateNewSaysWhy) {
    Desk desk;
    std::filesystem::create_directory(tariffication_path(desk.folder.path(), school));
    play(desk, {click("Command1")});
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_TRUE(desk.messages.shown[0].text.find("на місці файлу стоїть папка") != std::string::npos);
}

// The add succeeds first, which raises the flag and accrues a total; only then is the file swapped
// for a folder. Without that add, Command3 would stop at the message that no file was found.
TEST(UnwritableFile, SummaryShowsItsLinesAndEndsTheRun) {
    Desk desk;
    play(desk, {set("Text2", "Іваненко І. І."), click("Command2")});
    // The file has to go first, because create_directory does not replace a regular file.
    std::filesystem::remove(tariffication_path(desk.folder.path(), school));
    std::filesystem::create_directory(tariffication_path(desk.folder.path(), school));
    EXPECT_EQ(desk.click("Command3"), AfterCommand::EndProgram);
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    const std::string& text = desk.messages.shown[0].text;
    // The spacing is part of the check: the rates' and salaries' totals bring their own leading
    // space, hence three spaces before 1397, while the untouched lesson totals stand right after
    // the colon as "0".
    EXPECT_TRUE(text.find("\nСума всіх ставок:   1397\nСума всіх уроків І ст.  :0\nСума всіх уроків ІІ ст. :0\n"
                          "Сума всіх уроків ІІІ ст.:0\nСума всіх зарплат:  0") != std::string::npos)
        << text;
}

// Built by hand instead of with a Desk, whose data folder exists. The missing folder is named
// inside a temporary one, so it is sure to be absent, and a folder created by mistake would be
// cleaned up with its parent.
TEST(MissingDataFolder, IsNamedAndNotCreated) {
    Form form;
    RecordingMessenger messages;
    TempFolder parent;
    const auto folder = parent.path() / "Tar";
    Commands commands(form, folder, messages, Flush::No);
    form.set_text("Text2", "Іваненко І. І.");
    commands.click("Command2");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Папку «" + path_to_utf8(folder) + "» не знайдено, тому файл «Тарифікація " +
                                          school +
                                          ".txt» не записано. Створіть її або виберіть іншу в меню «Файл → Папка "
                                          "даних…». Усуньте причину і натисніть кнопку ще раз.");
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(form.text("Text2"), "Іваненко І. І.");
}

struct BadSchool {
    const char* name;
    std::string school;
    std::string message;
};

class SchoolNameOutsideTheFolder : public ::testing::TestWithParam<BadSchool> {};

// Both writing commands meet the same name, and each must give the same refusal. The teacher's
// name is filled in so that Command2 cannot be refused for an empty one instead.
TEST_P(SchoolNameOutsideTheFolder, IsRefusedAndNothingIsWritten) {
    Desk desk;
    play(desk, {set("Text1", GetParam().school), set("Text2", "Іваненко І. І."), click("Command1"), click("Command2")});
    const Message refusal{"Помилка!", GetParam().message};
    EXPECT_EQ(desk.messages.shown, (std::vector<Message>{refusal, refusal}));
    EXPECT_TRUE(std::filesystem::is_empty(desk.folder.path()));
    // Unlike the case of a folder in the file's place, a refused name does not raise the flag.
    EXPECT_EQ(desk.form.text("Label20"), "");
    EXPECT_EQ(desk.form.text("Text2"), "Іваненко І. І.");
}

// A control character is reported by its code, 10 for the line feed, since printing it would break
// the message. The star passes the check for forbidden symbols and gets the wording used for texts
// that do not fit Windows-1251.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SchoolNameOutsideTheFolder,
    ::testing::Values(
        BadSchool{
            "Slash", "../школа",
            "Назва школи містить символ «/», якого не може бути в назві файлу тарифікації. Виправте назву школи."},
        BadSchool{"Backslash", "a\\b",
                  "Назва школи містить символ «\\», якого не може бути в назві файлу тарифікації. Виправте назву "
                  "школи."},
        BadSchool{"LineFeed", "ЗОШ\n1",
                  "Назва школи містить керівний символ (код 10), якого не може бути в назві файлу. Виправте назву "
                  "школи."},
        // Windows' set is refused on every system: the folder may be copied there
        BadSchool{"Quote", "ЗОШ \"Надія\"",
                  "Назва школи містить символ «\"», якого не може бути в назві файлу тарифікації. Виправте назву "
                  "школи."},
        BadSchool{"Colon", "ЗОШ: 5",
                  "Назва школи містить символ «:», якого не може бути в назві файлу тарифікації. Виправте назву "
                  "школи."},
        BadSchool{"Asterisk", "ЗОШ *",
                  "Назва школи містить символ «*», якого не може бути в назві файлу тарифікації. Виправте назву "
                  "школи."},
        // the add copies no school text, yet the name must fit the file's code page
        BadSchool{"OutsideTheCodePage", "Школа ★",
                  "Символ «★» (U+2605) у полі «назва школи» (Text1) не можна записати у файл тарифікації в "
                  "кодуванні Windows-1251. Замініть його і натисніть кнопку ще раз."}),
    [](const auto& info) { return std::string(info.param.name); });

// The teacher is added under a valid school and the name spoilt afterwards, so there is a total of
// 1397 to lose. The summary goes to the school typed at that moment, is refused, and shows the
// figure in its message.
TEST(SchoolNameOutsideTheFolder, SummaryShowsItsLinesInstead) {
    Desk desk;
    play(desk, {set("Text2", "Іваненко І. І."), click("Command2"), set("Text1", "a/b")});
    EXPECT_EQ(desk.click("Command3"), AfterCommand::EndProgram);
    ASSERT_EQ(desk.messages.shown.size(), 1u);
    EXPECT_TRUE(desk.messages.shown[0].text.find("Підсумок не записано, перепишіть його:\nСума всіх ставок:   1397") !=
                std::string::npos);
}

struct Unencodable {
    const char* name;
    std::vector<Step> steps;
    std::string message;
};

class TextWithoutWindows1251Code : public ::testing::TestWithParam<Unencodable> {};

// One bad character refuses the whole command: no file appears, not even a partial one, the total
// stays at its starting "0" and the name remains in its box.
TEST_P(TextWithoutWindows1251Code, IsRefusedNamingTheCharacterAndTheBox) {
    Desk desk;
    play(desk, GetParam().steps);
    // Guards the call to back() below, which is undefined on an empty vector.
    ASSERT_FALSE(desk.messages.shown.empty());
    EXPECT_EQ(desk.messages.shown.back(), (Message{"Помилка!", GetParam().message}));
    EXPECT_TRUE(std::filesystem::is_empty(desk.folder.path()));
    EXPECT_EQ(desk.form.text("Label15"), "0");
    // Checked only for being non-empty because the name differs from case to case; every case must
    // therefore set Text2, even the one that clicks Command1.
    EXPECT_NE(desk.form.text("Text2"), "");
}

// The CR LF case expects only U+000D, the first bad character met. The NUL case passes a length of
// 9, four Cyrillic letters of two UTF-8 bytes plus the NUL; without it the string would end before
// the NUL and nothing would be refused. The hours cases take the box's description from the
// control table, so they follow a change of its wording there.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TextWithoutWindows1251Code,
    ::testing::Values(
        Unencodable{"InTheTeachersName",
                    {set("Text2", "Ли 李"), click("Command2")},
                    "Символ «李» (U+674E) у полі «ПІП вчителя» (Text2) не можна записати у файл тарифікації в "
                    "кодуванні Windows-1251. Замініть його і натисніть кнопку ще раз."},
        Unencodable{"InTheCategory",
                    {set("Text2", "Іваненко І. І."), set("Combo1", "вища ≥"), click("Command2")},
                    "Символ «≥» (U+2265) у полі «категорія» (Combo1) не можна записати у файл тарифікації в "
                    "кодуванні Windows-1251. Замініть його і натисніть кнопку ще раз."},
        // a pasted CR LF would forge lines inside the block
        Unencodable{"CrLfInTheTeachersName",
                    {set("Text2", "a\r\nВчитель: FAKE\r\n-----------"), click("Command2")},
                    "Поле «ПІП вчителя» (Text2) містить керівний символ U+000D (повернення каретки), який розірвав би "
                    "рядки файлу тарифікації. Приберіть його і натисніть кнопку ще раз."},
        // a tab is written as typed; the other control characters would hide in a line
        Unencodable{"UnitSeparatorInTheHours",
                    {set("Text2", "Іваненко І. І."), tick("Check5"), set("Text28", "5\x1F"), click("Command2")},
                    "Поле «" + control("Text28").what +
                        "» (Text28) містить керівний символ U+001F, "
                        "який розірвав би рядки файлу тарифікації. Приберіть його і натисніть кнопку ще раз."},
        Unencodable{"LineFeedInTheHours",
                    {set("Text2", "Іваненко І. І."), tick("Check5"), set("Text28", "5\n"), click("Command2")},
                    "Поле «" + control("Text28").what +
                        "» (Text28) містить керівний символ U+000A (перехід на новий рядок), "
                        "який розірвав би рядки файлу тарифікації. Приберіть його і натисніть кнопку ще раз."},
        Unencodable{"NulInTheCategory",
                    {set("Text2", "Іваненко І. І."), set("Combo1", std::string("вища\0", 9)), click("Command2")},
                    "Поле «категорія» (Combo1) містить керівний символ U+0000 (нульовий символ), який розірвав би "
                    "рядки файлу тарифікації. Приберіть його і натисніть кнопку ще раз."},
        Unencodable{"InTheSchoolOfTheTitle",
                    {set("Text1", "Школа ★"), set("Text2", "Іваненко І. І."), click("Command1")},
                    "Символ «★» (U+2605) у полі «назва школи» (Text1) не можна записати у файл тарифікації в "
                    "кодуванні Windows-1251. Замініть його і натисніть кнопку ще раз."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
