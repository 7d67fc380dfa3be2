#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>

#include "app/control_widgets.h"
#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

struct ToggleCase {
    const char* box;
    std::vector<const char*> shown;    // visible only while the box is ticked
    std::vector<const char*> enabled;  // enabled only while the box is ticked
};

void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.box; }

class WindowToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(WindowToggle, ShowsOrEnablesTheDependentsWhileTicked) {
    WindowDesk desk;
    const ToggleCase& c = GetParam();
    for (const bool ticked : {true, false}) {
        desk.click(c.box);
        EXPECT_EQ(desk.look(c.box).checked, ticked);
        for (const char* d : c.shown) EXPECT_EQ(desk.widget(d)->isVisible(), ticked) << d;
        for (const char* d : c.enabled) {
            EXPECT_EQ(desk.widget(d)->isEnabled(), ticked) << d;
            EXPECT_TRUE(desk.widget(d)->isVisible()) << d;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SixBoxes, WindowToggle,
    ::testing::Values(
        ToggleCase{"Check1", {"Label5", "Text9"}, {"Option1", "Option2", "Option3", "Option4", "Option5"}},
        ToggleCase{"Check29", {"Label11", "Text16", "Check31"}, {}}, ToggleCase{"Check30", {"Text17", "Label12"}, {}},
        ToggleCase{"Check32", {"Text18", "Label13"}, {}}, ToggleCase{"Check33", {"Text19", "Label14"}, {}},
        ToggleCase{"Check35", {}, {"Text45", "Text104", "Text105", "Text106", "Text107", "Text108", "Text109"}}),
    [](const auto& info) { return std::string(info.param.box); });

TEST(WindowToggle, KeepsAChosenPostAndPaysItAfterCheck1IsUnticked) {
    WindowDesk desk;
    desk.type("Text2", "Бойко Н. В.");
    desk.click("Check1");
    desk.click("Option1");
    desk.click("Option3");
    desk.type("Text9", "50");
    desk.click("Check1");
    EXPECT_EQ(desk.look("Option3"), (Look{"ЗВР", true, true, false}));
    EXPECT_EQ(desk.look("Option1").checked, false);
    EXPECT_EQ(desk.look("Text9"), (Look{"50", false, false, true}));
    desk.click("Command2");
    EXPECT_TRUE(matches_golden("window/post_after_untick.txt", desk.file()));
}

TEST(WindowToggle, ClickOnTheChosenOptionLeavesItChosen) {
    WindowDesk desk;
    desk.click("Check1");
    desk.click("Option2");
    desk.click("Option2");
    EXPECT_TRUE(desk.look("Option2").checked);
    EXPECT_TRUE(desk.window.form().ticked("Option2"));
}

TEST(WindowToggle, HidesCheck31WithItsTick) {
    WindowDesk desk;
    desk.click("Check29");
    desk.click("Check31");
    desk.click("Check29");
    EXPECT_EQ(desk.look("Check31"), (Look{"гурткова освіта", true, false, true}));
    desk.click("Check29");
    EXPECT_EQ(desk.look("Check31"), (Look{"гурткова освіта", true, true, true}));
}

const char* const other_boxes[] = {"Text45", "Text104", "Text105", "Text106", "Text107", "Text108", "Text109"};

QColor base(const WindowDesk& desk, const char* box) { return desk.widget(box)->palette().color(QPalette::Base); }

TEST(WindowColours, OtherSubjectBoxesGoFromLightGreyToWhiteToButtonFace) {
    WindowDesk desk;
    const QColor grey(224, 224, 224), white(255, 255, 255);
    const QColor button_face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(desk.widget("Check35")->palette().color(QPalette::Window), grey);
    for (const char* box : other_boxes) EXPECT_EQ(base(desk, box), grey) << box;
    desk.click("Check35");
    for (const char* box : other_boxes) EXPECT_EQ(base(desk, box), white) << box;
    desk.click("Check35");
    for (const char* box : other_boxes) EXPECT_EQ(base(desk, box), button_face) << box;
    EXPECT_EQ(desk.widget("Check35")->palette().color(QPalette::Window), grey);
}

// The colour a person sees on a control: a pixel of the widget's own rendering
// where no caption, mark or frame is.
QColor painted(QWidget* w) {
    const QImage image = w->grab().toImage();
    return image.pixelColor(image.width() - 4, image.height() / 2);
}

// Every control whose colour the model gives is painted in it, before, while
// and after Check35 is ticked; Check35 itself stays light grey throughout.
TEST(WindowColours, EachControlIsPaintedInItsBackground) {
    WindowDesk desk;
    for (const char* step : {"at start", "ticked", "unticked"}) {
        if (std::string_view(step) != "at start") desk.click("Check35");
        int coloured = 0;
        for (const Control& c : controls()) {
            const Background background = desk.window.form().state(c.name).background;
            if (background == Background::Standard) continue;
            ++coloured;
            EXPECT_EQ(painted(desk.widget(c.name)), background_colour(background)) << c.name << " " << step;
        }
        EXPECT_EQ(coloured, 1 + std::size(other_boxes)) << step;
        EXPECT_EQ(painted(desk.widget("Check35")), QColor(224, 224, 224)) << step;
    }
}

// Every control as a person sees it, by name.
std::map<std::string, Look> looks(const WindowDesk& desk) {
    std::map<std::string, Look> all;
    for (const Control& c : controls()) all.emplace(c.name, desk.look(c.name));
    return all;
}

struct ResetCase {
    const char* name;
    const char* teacher;  // empty: the teacher-name message
    std::vector<Message> messages;
    const char* golden;  // the file after the add command, or nullptr for none
};

void PrintTo(const ResetCase& c, std::ostream* out) { *out << c.name; }

class WindowReset : public ::testing::TestWithParam<ResetCase> {};

// Fills every kind of input, adds the teacher, and finds the window as it
// started but for the school, the rate scale, the run-state labels and the
// colour of the "Інше:" boxes.
TEST_P(WindowReset, ClearsTheTeacherAfterTheAddCommand) {
    WindowDesk desk;
    const ResetCase& c = GetParam();
    auto expected = looks(desk);
    desk.type("Text1", "Школа № 3");
    desk.type("Text110", "1500");
    desk.type("Text116", "25");
    desk.type("Text2", QString::fromUtf8(c.teacher));
    desk.type("Combo1", "власна категорія");
    desk.type("Text5", "2026");
    for (const char* box :
         {"Check1", "Check29", "Check31", "Check30", "Check32", "Check33", "Check35", "Check2", "Check20", "Check28"})
        desk.click(box);
    desk.click("Option2");
    const std::pair<const char*, const char*> texts[] = {
        {"Text9", "50"}, {"Text16", "2"},   {"Text17", "10"},          {"Text18", "10"}, {"Text19", "15"},
        {"Text10", "4"}, {"Text102", "18"}, {"Text45", "Хореографія"}, {"Text104", "2"}, {"Text109", "1"},
    };
    for (const auto& [box, text] : texts) desk.type(box, QString::fromUtf8(text));

    desk.click("Command2");

    // the category typed is none of the list's: an add that writes asks first, and «Так» writes it
    std::vector<Message> shown = desk.messages.shown, asked;
    std::erase_if(shown, [&](const Message& m) {
        if (m.title != question_title) return false;
        asked.push_back(m);
        return true;
    });
    EXPECT_EQ(shown, c.messages);
    ASSERT_EQ(asked.size(), c.golden ? 1u : 0u);
    if (c.golden) {
        EXPECT_NE(asked[0].text.find("(Combo1): «власна категорія» — не категорія зі списку"), std::string::npos);
    }
    const std::string file = desk.file("Школа № 3");
    if (c.golden) {
        EXPECT_TRUE(matches_golden(c.golden, file));
    } else {
        EXPECT_EQ(file, "");
    }
    expected["Text1"].text = "Школа № 3";
    expected["Text110"].text = "1500";
    expected["Text116"].text = "25";
    for (const char* label : {"Label15", "Label16", "Label17", "Label18", "Label19", "Label20"})
        expected[label].text = desk.look(label).text;
    EXPECT_EQ(looks(desk), expected);
    const QColor button_face = QApplication::palette().color(QPalette::Button);
    for (const char* box : other_boxes) EXPECT_EQ(base(desk, box), button_face) << box;
}

INSTANTIATE_TEST_SUITE_P(
    AddCommand, WindowReset,
    ::testing::Values(ResetCase{"AfterTheBlock", "Коваль О. М.", {}, "window/reset_after_block.txt"},
                      ResetCase{"AfterTheTeacherMessage", "", {{"Помилка!", "Задайте дані вчителя!"}}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowColours, ResetWithoutCheck35LeavesTheBoxesLightGrey) {
    WindowDesk desk;
    desk.click("Command2");
    for (const char* box : other_boxes) EXPECT_EQ(base(desk, box), QColor(224, 224, 224)) << box;
}

}  // namespace
}  // namespace tariff::testing
