// A number box read in words when the pay rules do not read it whole, and
// the boxes that are number boxes.
#include <gtest/gtest.h>

#include <algorithm>

#include "form/number_marks.h"
#include "form/teacher_binding.h"
#include "teacher/field_words.h"
#include "tests/steps.h"

namespace tariff::testing {
namespace {

struct ReadingCase {
    const char* name;
    const char* text;
    const char* reading;  // nullptr: read whole, no mark
};

constexpr ReadingCase reading_cases[] = {
    {"empty", "", nullptr},
    {"blanks_only", "  ", nullptr},
    {"whole", "18", nullptr},
    {"decimal_point", "1.5", nullptr},
    {"blank_between_digits", "1 2", nullptr},
    {"exponent", "1e3", nullptr},
    {"signed", "-5", nullptr},
    {"decimal_comma", "1,5", "«1,5» читається як 1: десятковий знак — крапка «.»"},
    {"rate_with_comma", "8841,56", "«8841,56» читається як 8841: десятковий знак — крапка «.»"},
    {"point_then_comma", ".5,5", "«.5,5» читається як .5: десятковий знак — крапка «.»"},
    {"letters", "abc", "«abc» читається як 0: числа в ньому немає"},
    {"sign_alone", "-", "«-» читається як 0: числа в ньому немає"},
    {"point_alone", ".", "«.» читається як 0: числа в ньому немає"},
    {"word_after", "7 років", "«7 років» читається як 7: «років» після числа не читається"},
    {"percent_sign", "20%", "«20%» читається як 20: «%» після числа не читається"},
};

class Reading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, TellsWhatTheNumberReadsAs) {
    const auto reading = misreading(GetParam().text);
    if (GetParam().reading)
        EXPECT_EQ(reading, GetParam().reading);
    else
        EXPECT_EQ(reading, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Texts, Reading, ::testing::ValuesIn(reading_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberBoxes, AreTheBoxesThePayRulesReadAsNumbers) {
    for (const char* box : {"Text6", "Text9", "Text10", "Text11", "Text16", "Text17", "Text110", "Text115", "Text116",
                            "Text117", "Text102"})
        EXPECT_TRUE(is_number_box(box)) << box;
    // the name, the service date, the service's months and days, the category, the other subject's name
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Combo1", "Text45"})
        EXPECT_FALSE(is_number_box(box)) << box;
}

TEST(MisreadBoxes, AreTheShownBoxesInTheFocusOrderAndThePreviewListsThem) {
    Desk desk;
    // a hidden box is not read: Text9 shows only with a post
    play(desk, {set("Text2", "Іваненко"), set("Text9", "abc"), tick("Check2"), set("Text12", "2,5"),
                set("Text10", "1,5"), set("Text6", "7,5")});
    const std::vector<MisreadBox> found = misread_boxes(desk.form);
    ASSERT_EQ(found.size(), 3U);
    EXPECT_EQ(found[0].box, "Text6");
    EXPECT_EQ(found[1].box, "Text10");
    EXPECT_EQ(found[2].box, "Text12");
    const TeacherPreview preview = desk.commands.preview();
    ASSERT_EQ(preview.readings.size(), 3U);
    EXPECT_EQ(preview.readings[1], "Поле «" + field_words(*field_of("Text10")) +
                                       "» (Text10): «1,5» читається як 1: десятковий знак — крапка «.»");
    // the block is composed as before: the box's text as typed
    EXPECT_NE(std::ranges::find_if(preview.lines, [](const std::string& l) { return l.ends_with("1,5"); }),
              preview.lines.end());
}

}  // namespace
}  // namespace tariff::testing
