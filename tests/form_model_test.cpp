#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "form/caption_gaps.h"
#include "form/control_table.h"
#include "form/form.h"

namespace tariff {
namespace {

struct Look {
    bool visible, enabled;
    Background background;
    bool operator==(const Look&) const = default;
};

Look look(const Form& form, std::string_view name) {
    const ControlState& s = form.state(name);
    return {s.visible, s.enabled, s.background};
}

struct ToggleCase {
    const char* box;
    std::vector<const char*> dependents;
    Look ticked, unticked;
};

class DependentToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(DependentToggle, ShowsOrEnablesWhileTicked) {
    Form form;
    const ToggleCase& c = GetParam();
    form.set_ticked(c.box, true);
    for (const char* d : c.dependents) EXPECT_EQ(look(form, d), c.ticked) << d;
    form.set_ticked(c.box, false);
    for (const char* d : c.dependents) EXPECT_EQ(look(form, d), c.unticked) << d;
}

constexpr Look shown{true, true, Background::Standard}, hidden{false, true, Background::Standard};
constexpr Look enabled{true, true, Background::Standard}, disabled{true, false, Background::Standard};

INSTANTIATE_TEST_SUITE_P(
    Form, DependentToggle,
    ::testing::Values(ToggleCase{"Check1", {"Option1", "Option2", "Option3", "Option4", "Option5"}, enabled, disabled},
                      ToggleCase{"Check1", {"Label5", "Text9"}, shown, hidden},
                      ToggleCase{"Check29", {"Label11", "Text16", "Check31"}, shown, hidden},
                      ToggleCase{"Check30", {"Text17", "Label12"}, shown, hidden},
                      ToggleCase{"Check32", {"Text18", "Label13"}, shown, hidden},
                      ToggleCase{"Check33", {"Text19", "Label14"}, shown, hidden},
                      ToggleCase{"Check34", {"Label41", "Text118"}, shown, hidden},
                      ToggleCase{"Check35",
                                 {"Text45", "Text104", "Text105", "Text106", "Text107", "Text108", "Text109"},
                                 {true, true, Background::White},
                                 {true, false, Background::ButtonFace}}));

TEST(DependentToggle, ChangesNothingButLooks) {
    Form form;
    form.set_ticked("Check1", true);
    form.choose("Option1");
    form.set_text("Text9", "20");
    form.set_ticked("Check29", true);
    form.set_ticked("Check31", true);
    form.set_ticked("Check1", false);
    form.set_ticked("Check29", false);
    EXPECT_TRUE(form.ticked("Option1"));
    EXPECT_FALSE(form.state("Option1").enabled);
    EXPECT_EQ(form.text("Text9"), "20");
    EXPECT_TRUE(form.ticked("Check31"));
    form.set_ticked("Check29", true);
    EXPECT_TRUE(form.state("Check31").visible);
    EXPECT_TRUE(form.ticked("Check31"));
}

// Either title excludes the other: ticking one unticks the other, and
// unticking one leaves the other as it is.
TEST(DependentToggle, TheTwoTitlesUntickEachOther) {
    struct Step {
        const char* box;
        bool tick;
        bool senior, methodist;  // ticked after the step
    };
    const Step steps[] = {{"Check20", true, true, false}, {"Check36", true, false, true},
                          {"Check20", true, true, false}, {"Check20", false, false, false},
                          {"Check36", true, false, true}, {"Check36", false, false, false}};
    Form form;
    for (const Step& s : steps) {
        form.set_ticked(s.box, s.tick);
        EXPECT_EQ(form.ticked("Check20"), s.senior) << s.box << " " << s.tick;
        EXPECT_EQ(form.ticked("Check36"), s.methodist) << s.box << " " << s.tick;
    }
}

TEST(DependentToggle, SettingTheSameStateRunsNothing) {
    Form form;
    int changes = 0;
    form.set_listener([&](std::size_t) { ++changes; });
    form.set_ticked("Check35", false);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(form.state("Text45").background, Background::LightGrey);
}

TEST(Form, StartsWithTheDefaults) {
    const Form form;
    const std::map<std::string, std::string> texts{{"Text1", "ЗОШ І - ІІІ ст. смт Зорелуг"},
                                                   {"Text2", ""},
                                                   {"Combo1", "спеціаліст(1)"},
                                                   {"Text110", "1397"},
                                                   {"Text111", "1474"},
                                                   {"Text112", "1551"},
                                                   {"Text113", "1678"},
                                                   {"Text114", "1806"},
                                                   {"Text115", "2062"},
                                                   {"Text116", "20"},
                                                   {"Text117", ""},
                                                   {"Label15", "0"},
                                                   {"Label19", "0"},
                                                   {"Label20", ""}};
    for (const auto& [name, text] : texts) EXPECT_EQ(form.text(name), text) << name;
    EXPECT_EQ(look(form, "Text45"), (Look{true, false, Background::LightGrey}));
    EXPECT_EQ(form.state("Check35").background, Background::LightGrey);
    EXPECT_EQ(look(form, "Check31"), hidden);
    for (const char* label : {"Label15", "Label16", "Label17", "Label18", "Label19", "Label20"})
        EXPECT_FALSE(form.state(label).visible) << label;
}

TEST(FormReset, ClearsTheTeacherAndKeepsTheSchoolRatesAndRunState) {
    Form form;
    form.set_text("Text1", "Школа");
    form.set_text("Text110", "1500");
    form.set_text("Text116", "25");
    form.set_text("Text117", "40");
    form.set_text("Label15", " 1397");
    for (const char* box : {"Text2", "Text9", "Text45", "Text102", "Text104", "Text109"}) form.set_text(box, "x");
    form.set_text("Combo1", "власна категорія");
    form.set_ticked("Check1", true);
    form.choose("Option3");
    for (const char* box : {"Check2", "Check20", "Check29", "Check31", "Check35"}) form.set_ticked(box, true);

    form.reset();

    EXPECT_EQ(form.text("Text1"), "Школа");
    EXPECT_EQ(form.text("Text110"), "1500");
    EXPECT_EQ(form.text("Text116"), "25");
    EXPECT_EQ(form.text("Text117"), "40");
    EXPECT_EQ(form.text("Label15"), " 1397");
    for (const char* box : {"Text2", "Text9", "Text45", "Text102", "Text104", "Text109"})
        EXPECT_EQ(form.text(box), "") << box;
    EXPECT_EQ(form.text("Combo1"), "спеціаліст(1)");
    EXPECT_FALSE(form.ticked("Option3"));
    for (const char* box : {"Check1", "Check2", "Check20", "Check29", "Check31", "Check35"})
        EXPECT_FALSE(form.ticked(box)) << box;
    EXPECT_EQ(look(form, "Option3"), disabled);
    EXPECT_EQ(look(form, "Check31"), hidden);
    EXPECT_EQ(look(form, "Text45"), (Look{true, false, Background::ButtonFace}));
}

TEST(FormReset, LeavesTheOtherSubjectGreyWhenItWasNeverTicked) {
    Form form;
    form.reset();
    EXPECT_EQ(form.state("Text104").background, Background::LightGrey);
}

TEST(ControlIndex, FindsEveryControlByItsOwnName) {
    for (std::size_t i = 0; i < controls().size(); ++i) EXPECT_EQ(control_index(controls()[i].name), i);
}

TEST(ControlIndex, FindsNothingForANameNearOne) {
    for (const char* name :
         {"",       "Text",   "Text0",   "Text01",  "Text124",  "Text1000", "text1",     "TEXT1",  "Text1 ", " Text1",
          "Text1a", "Text-1", "Check38", "Option0", "Command4", "Label6",   "Label6(6)", "Frame2", "Combo4", "Button1"})
        EXPECT_EQ(control_index(name), std::nullopt) << '"' << name << '"';
}

}  // namespace
}  // namespace tariff

namespace tariff {
namespace {

// A control's rectangle in the window's client area, in twips.
struct Rect {
    int left, top, right, bottom;
};

Rect rect_of(const Control& c) {
    const Geometry& g = c.geometry;
    Rect r{g.left, g.top, g.left + g.width, g.top + g.height};
    if (c.container == Container::Frame1) {
        const Geometry& frame = control("Frame1").geometry;
        r = {r.left + frame.left, r.top + frame.top, r.right + frame.left, r.bottom + frame.top};
    }
    return r;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A caption with runs of blanks has boxes standing in its gaps, the frame
// holds the grid and the add button stands over it; every other pair of
// controls that the operator may see keeps apart, and all within the canvas.
bool may_overlap(const Control& a, const Control& b) {
    const auto holds = [](const Control& outer, const Control& inner) {
        if (outer.name == "Frame1") return inner.container == Container::Frame1 || inner.name == "Command2";
        return outer.kind == Kind::Label && cut_at_gaps(outer.caption).runs.size() > 0 &&
               (inner.kind == Kind::TextBox || inner.kind == Kind::ComboBox);
    };
    return holds(a, b) || holds(b, a);
}

// The running totals and the file's mark are never shown.
bool ever_shown(const Control& c) {
    static const std::vector<std::string_view> never{"Label15", "Label16", "Label17", "Label18", "Label19", "Label20"};
    return std::ranges::find(never, c.name) == never.end();
}

TEST(ControlTable, NoControlOverlapsAnotherOrLeavesTheCanvas) {
    const std::span<const Control> all = controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!ever_shown(all[i])) continue;
        const Rect a = rect_of(all[i]);
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= client_width && a.bottom <= client_height)
            << all[i].name << " lies outside the canvas";
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (ever_shown(all[j]) && !may_overlap(all[i], all[j])) {
                EXPECT_FALSE(overlap(a, rect_of(all[j]))) << all[i].name << " overlaps " << all[j].name;
            }
    }
}

}  // namespace
}  // namespace tariff
