// A summary writes the totals of the teacher blocks that stand after the last
// title: its window's own where they are the ones it added, the blocks' own
// (as a continue sums them) where another window added, replaced or removed one.
#include <gtest/gtest.h>

#include "commands/continue_command.h"
#include "commands/summary_command.h"
#include "form/form_entry.h"
#include "statement/encoded_lines.h"
#include "tests/steps.h"

namespace tariff::testing {
namespace {

constexpr std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг";

// These steps fill one teacher's boxes and click Command2, the same click that adds a teacher to
// the file. The steps depend on the folder's state: a list begun by Command1 gets one more block.
std::vector<Step> teacher(const std::string& name, const std::string& hours) {
    return {set("Text2", name), tick("Check2"), set("Text11", hours), click("Command2")};
}

// another window on the same folder
struct Other {
    // The form and the messages are declared before the commands because members are constructed
    // in declaration order: the commands' constructor receives references to both, so they must
    // already exist, and they are destroyed after it.
    Form form;
    RecordingMessenger messages;
    Commands commands;
    explicit Other(const std::filesystem::path& folder) : commands(form, folder, messages, Flush::No) {}
};

// FAIL returns from the function it stands in, so an unexpected step ends this playback and leaves
// the remaining steps undone, while the test that called it goes on with the failure recorded.
// FAIL also requires the function to return void.
void play_on(Other& other, const std::vector<Step>& steps) {
    for (const Step& s : steps) switch (s.kind) {
            case Step::Kind::Set: other.form.set_text(s.name, s.text); break;
            case Step::Kind::Tick: other.form.set_ticked(s.name, true); break;
            case Step::Kind::Click: other.commands.click(s.name); break;
            default: FAIL() << "not a step of these tests";
        }
}

struct Change {
    const char* name;
    void (*act)(Other& other);
    // An empty list does double duty: it says that no message may appear and it selects the
    // window's own totals as the expected summary. A case with parts expects the totals read back
    // from the file.
    std::vector<std::string> told;  // parts of the message; none when nothing is told
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its name
// and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const Change& c) { return out << c.name; }

class ClosedBlocks : public ::testing::TestWithParam<Change> {};

TEST_P(ClosedBlocks, AreTheOnesTheSummaryTotals) {
    Desk mine;
    play(mine, {click("Command1")});
    // The first element names std::pair so that the type of the list can be deduced; the second
    // can then be plain braces. These two blocks are the starting count for the cases below.
    for (const auto& [name, hours] : {std::pair{"Антоненко Анна", "18"}, {"Коваленко Катерина", "7.5"}})
        play(mine, teacher(name, hours));
    // The totals are copied before the other window acts and before Command3 is clicked, so they
    // hold what this window alone added.
    const RunState own = mine.commands.run();
    Other other(mine.folder.path());
    GetParam().act(other);
    for (const Message& m : other.messages.shown) ASSERT_EQ(m.title, "Повідомлення!") << m.text;

    const std::filesystem::path file = tariffication_path(mine.folder.path(), school);
    // The file is read back at this window's own rate scale, before Command3 closes it, so the
    // expected totals come from the blocks as the other window left them.
    const auto standing = continued_run(file, form_values(mine.form).scale);
    ASSERT_TRUE(std::holds_alternative<ContinuedRun>(standing));
    const RunState& expected = GetParam().told.empty() ? own : std::get<ContinuedRun>(standing).run;
    LineBlock summary;
    for (std::string& line : summary_lines(expected)) summary.line(std::move(line));

    EXPECT_EQ(mine.click("Command3"), AfterCommand::EndProgram);
    // Only the end of the file is compared. The dashed line in front of the encoded summary
    // anchors its beginning, so a summary with extra lines before the expected ones does not pass.
    EXPECT_TRUE(mine.file(school).ends_with("-----------\r\n" + encode_lines(summary).bytes));
    if (GetParam().told.empty()) {
        // The text after << is evaluated only when the expectation fails, that is, when there is a
        // message, so front() is not called on an empty list.
        EXPECT_TRUE(mine.messages.shown.empty()) << mine.messages.shown.front().text;
        return;
    }
    // ASSERT leaves the test here unless there is exactly one message, since the lines below index
    // the first one.
    ASSERT_EQ(mine.messages.shown.size(), 1u);
    EXPECT_EQ(mine.messages.shown[0].title, "Повідомлення!");
    for (const std::string& part : GetParam().told)
        EXPECT_NE(mine.messages.shown[0].text.find(part), std::string::npos) << mine.messages.shown[0].text;
}

// The number in brackets follows from the two blocks already there: one added makes 3, one
// replaced leaves 2 - 1 + 1 = 2, one removed leaves 1, a new list leaves 0. The last lambda turns
// each name into a test name, so names must be unique and keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ByAnotherWindow, ClosedBlocks,
    ::testing::Values(
        Change{"NoneChanged", [](Other&) {}, {}},
        Change{"OneAdded",
               [](Other& o) { play_on(o, teacher("Бондаренко Богдан", "12")); },
               {"блок вчителя «Бондаренко Богдан» дописало не це вікно", "(вчителів: 3)"}},
        Change{"OneReplaced",
               [](Other& o) {
                   // The list has to be filled before a teacher is picked from it. A replacement
                   // counts as both a block gone and a block added by another window, so the
                   // message must tell both.
                   o.commands.list_teachers();
                   o.commands.pick(1);
                   o.form.set_text("Text11", "9");
                   o.commands.replace_teacher();
               },
               {"блок вчителя «Антоненко Анна» дописало не це вікно", "у файлі вже немає 1 блоку вчителів",
                "(вчителів: 2)"}},
        Change{"OneRemoved",
               [](Other& o) {
                   // A removal leaves no foreign block behind, so the expected text goes straight
                   // to the block that is gone.
                   o.commands.list_teachers();
                   o.commands.pick(2);
                   o.commands.remove_teacher();
               },
               {"змінило інше вікно чи інша програма, поки це вікно працювало: у файлі вже немає 1 блоку вчителів",
                "(вчителів: 1)"}},
        Change{"ListStartedAnew",
               [](Other& o) { o.commands.click("Command1"); },
               {"у файлі вже немає 2 блоків вчителів", "(вчителів: 0)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window that adds to a list an earlier window began, without continuing
// it, closes it with its own totals, as it always has: the blocks it found
// before its first add are not another writer's. One added after it is.
TEST(ClosedBlocksOfAnEarlierWindow, AreTheWindowsOwnUntilAnotherAdds) {
    for (const bool another_adds : {false, true}) {
        // Each pass gets a fresh desk, so the second does not see the first one's file.
        Desk mine;
        {
            // The inner scope destroys the earlier window before this one adds its teacher; its
            // block stays in the folder's file.
            Other earlier(mine.folder.path());
            play_on(earlier, {click("Command1")});
            play_on(earlier, teacher("Бондаренко Богдан", "12"));
        }
        play(mine, teacher("Антоненко Анна", "18"));
        const RunState own = mine.commands.run();
        if (another_adds) {
            Other later(mine.folder.path());
            play_on(later, teacher("Коваленко Катерина", "7.5"));
        }
        const std::filesystem::path file = tariffication_path(mine.folder.path(), school);
        const auto standing = continued_run(file, form_values(mine.form).scale);
        ASSERT_TRUE(std::holds_alternative<ContinuedRun>(standing));
        LineBlock summary;
        // Without a later window the expected totals leave out the 12 hours found in the file;
        // with one, they are summed from the blocks in the file, the earlier window's included.
        for (std::string& line : summary_lines(another_adds ? std::get<ContinuedRun>(standing).run : own))
            summary.line(std::move(line));

        EXPECT_EQ(mine.click("Command3"), AfterCommand::EndProgram);
        EXPECT_TRUE(mine.file(school).ends_with("-----------\r\n" + encode_lines(summary).bytes)) << another_adds;
        if (!another_adds) {
            EXPECT_TRUE(mine.messages.shown.empty()) << mine.messages.shown.front().text;
            continue;
        }
        ASSERT_EQ(mine.messages.shown.size(), 1u);
        EXPECT_NE(mine.messages.shown[0].text.find("блок вчителя «Коваленко Катерина» дописало не це вікно"),
                  std::string::npos)
            << mine.messages.shown[0].text;
    }
}

}  // namespace
}  // namespace tariff::testing
