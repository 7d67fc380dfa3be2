// The list's heading kept in the settings file and read back from it.
#include <gtest/gtest.h>

#include "commands/list_heading_settings.h"

namespace tariff::testing {
namespace {

Settings parsed(std::string_view text) {
    SettingsProblems problems;
    Settings s = Settings::parse(text, "settings.ini", problems);
    EXPECT_TRUE(problems.empty());
    return s;
}

TEST(ListHeadingSettings, MissingKeysKeepTheDefaultsAndBlankLines) {
    const ListHeading h = list_heading(parsed("data_folder=/tmp\n"));
    EXPECT_EQ(h.approval, "ЗАТВЕРДЖУЮ");
    EXPECT_EQ(h.head_title, "Директор");
    EXPECT_EQ(h.head_name, "");
    EXPECT_EQ(h.as_of, "");
    EXPECT_TRUE(h.commission_members.empty()) << "three lines to sign on";
}

TEST(ListHeadingSettings, MembersAreSplitAtSemicolonsAndTrimmed) {
    const ListHeading h =
        list_heading(parsed("list_head=Петренко М. І.\nlist_commission= Кравченко Н. П.;;"
                            "Левченко І. М. ; \nlist_date=01.09.2026\n"));
    EXPECT_EQ(h.head_name, "Петренко М. І.");
    EXPECT_EQ(h.as_of, "01.09.2026");
    EXPECT_EQ(h.commission_members, (std::vector<std::string>{"Кравченко Н. П.", "Левченко І. М."}));
}

TEST(ListHeadingSettings, KeptHeadingReadsBackAndKeepsTheOtherLines) {
    ListHeading h;
    h.approval = "ПОГОДЖЕНО";
    h.head_title = "В. о. директора";
    h.head_name = "Петренко Марія Іванівна";
    h.as_of = "05.09.2026";
    h.commission_chair = "Сидоренко О. В.";
    h.commission_members = {"Кравченко Н. П.", "Левченко І. М."};
    h.full_name = "Загальноосвітня школа І-ІІІ ступенів № 5";
    h.edrpou = "02147483";
    Settings s = parsed("# the operator's\ndata_folder=/srv/tar\n");
    keep_list_heading(s, h);
    const Settings again = parsed(s.text());
    EXPECT_EQ(again.value("data_folder"), "/srv/tar");
    EXPECT_TRUE(s.text().starts_with("# the operator's\n"));
    const ListHeading back = list_heading(again);
    EXPECT_EQ(back.approval, h.approval);
    EXPECT_EQ(back.head_title, h.head_title);
    EXPECT_EQ(back.head_name, h.head_name);
    EXPECT_EQ(back.as_of, h.as_of);
    EXPECT_EQ(back.commission_chair, h.commission_chair);
    EXPECT_EQ(back.commission_members, h.commission_members);
    EXPECT_EQ(back.full_name, h.full_name);
    EXPECT_EQ(back.edrpou, h.edrpou);
}

TEST(ListHeadingSettings, GradesOfTheRateBoxesAreSixWholeNumbersOrTheDefault) {
    const std::pair<const char*, RateGrades> cases[] = {
        {"grades=8,9,10,11,12,15\n", {8, 9, 10, 11, 12, 15}}, {"grades=10,11,12,13,14,16\n", {10, 11, 12, 13, 14, 16}},
        {"grades=8,9,10,11,12,26\n", default_rate_grades},     // beyond the grid
        {"grades=8,9,10,11,12\n", default_rate_grades},        // five
        {"grades=8,9,10,11,12,15,16\n", default_rate_grades},  // seven
        {"grades=8,9,10,11,12,1.5\n", default_rate_grades},    // not whole
        {"grades=8,9,10,11,,15\n", default_rate_grades},       // one missing
        {"data_folder=/tmp\n", default_rate_grades},           // none kept
    };
    for (const auto& [text, grades] : cases) EXPECT_EQ(list_heading(parsed(text)).grades, grades) << text;
}

}  // namespace
}  // namespace tariff::testing
