#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

std::vector<std::string> numbered(const char* prefix, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n));
    return names;
}

// The chain a person walks at start, written out so that a wrong table shows.
std::vector<std::string> start_chain() {
    std::vector<std::vector<std::string>> parts{
        {"Text1", "Command1", "Text2", "Combo1"},
        numbered("Text", 3, 8),
        {"Check20", "Check36", "Check37", "Check34", "Check1"},
        {"Check2", "Text10", "Text12", "Text14", "Text11", "Text13", "Text15"},
        {"Check4", "Text20", "Text22", "Text23", "Text21", "Text49", "Text50"},
        {"Check3", "Text24", "Text25", "Text26", "Text51", "Text52", "Text53"},
        {"Check5", "Text27", "Text28", "Text29", "Text54", "Text55", "Text56"},
        {"Check6", "Text30", "Text31", "Text32", "Check7", "Text33", "Text34", "Text35"},
        {"Check8", "Text36", "Text37", "Text38", "Check9", "Text39", "Text40", "Text41"},
        {"Check10", "Text42", "Text43", "Text44", "Check11", "Text46", "Text47", "Text48"},
        {"Check12", "Text57", "Text58", "Text59", "Check13", "Text60", "Text61", "Text62"},
        {"Check14", "Text63", "Text64", "Text65", "Check15", "Text66", "Text67", "Text68"},
        {"Check16", "Text69", "Text70", "Text71", "Check17", "Text72", "Text73", "Text74"},
        {"Check18", "Text75", "Text76", "Text77", "Check19", "Text78", "Text79", "Text80"},
        {"Check21", "Text81", "Text82", "Text83", "Check22", "Text84", "Text85", "Text86"},
        {"Check23", "Text87", "Text88", "Text89", "Check24", "Text90", "Text91", "Text92"},
        {"Check25", "Text93", "Text94", "Text95", "Check26", "Text96", "Text97", "Text98"},
        {"Check27", "Text99", "Text100", "Text101", "Check28", "Text102", "Check35"},
        {"Check29", "Check30", "Check32", "Check33", "Combo2", "Text121", "Combo3", "Text122", "Text119", "Text120",
         "Command2", "Command3"},
        numbered("Text", 110, 117),
        {"Text123"},
    };
    std::vector<std::string> chain;
    for (const auto& part : parts) chain.insert(chain.end(), part.begin(), part.end());
    return chain;
}

// The focus order with what the model has hidden or disabled left out.
std::vector<std::string> reachable(const Form& form) {
    std::vector<std::string> chain;
    for (std::string_view name : focus_order())
        if (form.state(name).visible && form.state(name).enabled) chain.emplace_back(name);
    return chain;
}

std::string focused() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "(none)";
    // an editable combo box keeps the focus in its line edit
    if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->lineEdit() == w) w = combo;
    return w->objectName().toStdString();
}

// Presses the key until the focus comes back to Text1; the names on the way.
std::vector<std::string> walk(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    std::vector<std::string> seen{focused()};
    for (std::size_t i = 0; i < focus_order().size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        if (focused() == "Text1") break;
        seen.push_back(focused());
    }
    return seen;
}

struct FocusCase {
    const char* name;
    std::vector<const char*> ticks;
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class WindowFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(WindowFocus, TabAndShiftTabWalkTheFocusOrder) {
    WindowDesk desk;
    for (const char* box : GetParam().ticks) desk.click(box);
    desk.widget("Text1")->setFocus(Qt::OtherFocusReason);
    const std::vector<std::string> expected = reachable(desk.window.form());
    if (GetParam().ticks.empty()) {
        EXPECT_EQ(expected, start_chain());
    }
    EXPECT_EQ(walk(Qt::Key_Tab, Qt::NoModifier), expected);
    std::vector<std::string> backward = walk(Qt::Key_Backtab, Qt::ShiftModifier);
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowFocus,
    ::testing::Values(FocusCase{"AtStart", {}}, FocusCase{"WithPostsAndDuties", {"Check1", "Check29", "Check33"}},
                      FocusCase{"WithEveryToggle", {"Check1", "Check29", "Check30", "Check32", "Check33", "Check35"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The dependents join the walk where the order puts them.
TEST(WindowFocus, TickedBoxesBringTheirDependentsIn) {
    WindowDesk desk;
    for (const char* box : {"Check1", "Check29", "Check30", "Check35"}) desk.click(box);
    desk.widget("Text1")->setFocus(Qt::OtherFocusReason);
    const std::vector<std::string> chain = walk(Qt::Key_Tab, Qt::NoModifier);
    const auto after = [&](const char* name) {
        const auto at = std::find(chain.begin(), chain.end(), name);
        return at == chain.end() || at + 1 == chain.end() ? std::string("(end)") : *(at + 1);
    };
    const std::pair<const char*, const char*> steps[] = {
        {"Check35", "Option1"}, {"Option5", "Text9"},   {"Text9", "Check29"},   {"Check29", "Text16"},
        {"Text17", "Check31"},  {"Check31", "Check32"}, {"Command3", "Text45"}, {"Text109", "Text110"},
    };
    for (const auto& [from, to] : steps) EXPECT_EQ(after(from), to) << from;
}

}  // namespace
}  // namespace tariff::testing
