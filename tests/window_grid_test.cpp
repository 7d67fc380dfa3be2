// "Розряди за тарифною сіткою…" in the window: the number of pupils typed
// sets the posts' grade to the director's and shows the deputies' rate, and
// OK gives the pupils with the rest of the answer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "tests/window_desk.h"

namespace tariff::testing {
namespace {

struct Seen {
    int posts_grade = 0;
    QString deputies;
};

// Types the pupils into the open dialog and presses OK; what it showed then.
Seen type_pupils(const QString& pupils) {
    Seen seen;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return seen;
    auto* box = dialog->findChild<QLineEdit*>("pupils");
    auto* grade = dialog->findChild<QSpinBox*>("grade5");
    auto* deputies = dialog->findChild<QLabel*>("deputies");
    if (!box || !grade || !deputies) {
        dialog->reject();
        return seen;
    }
    dialog->findChild<QLineEdit*>("date")->setText("01.01.2026");
    QTest::keyClicks(box, pupils);
    seen = {grade->value(), deputies->text()};
    dialog->accept();
    return seen;
}

struct GridCase {
    const char* name;
    const char* pupils;
    int posts_grade;
    const char* deputies_shown;
    const char* text115;
    const char* text123;
};

void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class WindowGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(WindowGrid, ThePupilsGiveTheDirectorsGradeAndTheDeputiesRate) {
    const GridCase& c = GetParam();
    WindowDesk desk;
    Seen seen;
    QTimer::singleShot(0, [&] { seen = type_pupils(QString::fromUtf8(c.pupils)); });
    desk.window.action("mnuRates")->trigger();
    EXPECT_EQ(seen.posts_grade, c.posts_grade);
    EXPECT_EQ(seen.deputies.toStdString(), c.deputies_shown);
    EXPECT_EQ(desk.look("Text115").text, c.text115);
    EXPECT_EQ(desk.look("Text123").text, c.text123);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowGrid,
                         ::testing::Values(GridCase{"SmallSchool", "120", 14, "7557 грн", "8397", "7557"},
                                           GridCase{"LargeSchool", "1200", 16, "8713 грн", "9681", "8713"},
                                           GridCase{"NoPupils", "", 15, "— (без кількості учнів)", "8953", ""}),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
