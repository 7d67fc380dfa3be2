// Where the form's window fits its screen and where it scrolls, on the
// screens schools have: the taskbar (40 pixels) and a title bar (30) counted.
#include <gtest/gtest.h>

#include "frontend/form_scroll.h"
#include "frontend/window_fit.h"

namespace tariff {
namespace {

constexpr PixelSize form{938, 699};
constexpr int menu = 22, bar = 15;

struct FitCase {
    const char* name;
    PixelSize screen;  // in the window's pixels: 1920 x 1080 at 150 % is 1280 x 720
    bool preview;
    WindowFit expected;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class WindowFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitting, KeepsTheWindowOnTheScreenAndTheFormReachable) {
    const FitCase& c = GetParam();
    const ScreenRoom room{{c.screen.width, c.screen.height - 40}, {2, 30}};
    const WindowFit fit = fit_window(form, menu, c.preview, room, bar);
    EXPECT_EQ(fit, c.expected);
    EXPECT_LE(fit.window.width + room.frame.width, room.available.width);
    EXPECT_LE(fit.window.height + room.frame.height, room.available.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFitting,
                         ::testing::Values(
                             // the whole form, and the widest preview beside it
                             FitCase{"FullHd", {1920, 1080}, false, {{938, 721}, 0, false, false}},
                             FitCase{"FullHdWithPreview", {1920, 1080}, true, {{1538, 721}, 600, false, false}},
                             FitCase{"Wxga", {1440, 900}, true, {{1438, 721}, 500, false, false}},
                             // the laptop: 728 - 30 leaves 676 below the menu bar for 699 of form
                             FitCase{"Laptop", {1366, 768}, false, {{953, 676 + menu}, 0, false, true}},
                             FitCase{"LaptopWithPreview", {1366, 768}, true, {{1364, 676 + menu}, 411, false, true}},
                             FitCase{"FullHdAt150", {1280, 720}, true, {{1278, 628 + menu}, 325, false, true}},
                             // too narrow for both: the preview keeps its least width, the form scrolls across
                             FitCase{"Xga", {1024, 768}, true, {{1022, 676 + menu}, 320, true, true}},
                             FitCase{"XgaWithoutPreview", {1024, 768}, false, {{953, 676 + menu}, 0, false, true}},
                             FitCase{"Svga", {800, 600}, false, {{798, 508 + menu}, 0, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The preview stands beside the form's area, never over it, and both above the status line.
TEST(WindowParts, ThePreviewStandsBesideTheForm) {
    const WindowParts parts = window_parts({1364, 698}, 411, 20);
    EXPECT_EQ(parts.form.right, 953);
    EXPECT_EQ(parts.form.bottom, 678);
    EXPECT_EQ(parts.preview.left, 953);
    EXPECT_EQ(parts.preview.right, 1364);
    EXPECT_EQ(parts.preview.bottom, 678);
    EXPECT_EQ(parts.status.top, 678);
    EXPECT_EQ(parts.status.width(), 1364);
    EXPECT_FALSE(parts.form.intersects(parts.preview));
    EXPECT_EQ(window_parts({938, 719}, 0, 20).form.width(), 938);
}

// A window grown by the preview past the work area's right edge moves back
// just inside it; one that fits stays where it stands.
TEST(KeptWithin, MovesTheWindowBackOntoTheWorkArea) {
    const PixelRect work{0, 40, 1366, 768};
    EXPECT_EQ(kept_within(work, {300, 100}, {1366, 728}), (PixelPoint{0, 40}));
    EXPECT_EQ(kept_within(work, {100, 60}, {955, 700}), (PixelPoint{100, 60}));
    EXPECT_EQ(kept_within(work, {600, 0}, {955, 700}), (PixelPoint{411, 40}));
    EXPECT_EQ(kept_within(work, {0, 0}, {2000, 900}), (PixelPoint{0, 40}));
}

struct ViewCase {
    const char* name;
    PixelSize view;
    FormView expected;
};

void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class FormViews : public ::testing::TestWithParam<ViewCase> {};

TEST_P(FormViews, EachBarTakesItsRoomFromTheOther) {
    EXPECT_EQ(form_view(GetParam().view, form, bar), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Views, FormViews,
                         ::testing::Values(ViewCase{"Fits", {1000, 800}, {false, false, {1000, 800}}},
                                           ViewCase{"Down", {953, 676}, {false, true, {938, 676}}},
                                           // the bar down leaves 930 for 938 of form
                                           ViewCase{"DownThenAcross", {945, 676}, {true, true, {930, 661}}},
                                           // the bar across leaves 695 for 699 of form
                                           ViewCase{"AcrossThenDown", {900, 710}, {true, true, {885, 695}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShowCase {
    const char* name;
    int position, first, last, expected;  // in a view 200 pixels long
};

void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class ScrollingToShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ScrollingToShow, MovesTheLeastThatShowsTheControl) {
    const ShowCase& c = GetParam();
    EXPECT_EQ(scroll_to_show(c.position, 200, c.first, c.last), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Spans, ScrollingToShow,
                         ::testing::Values(ShowCase{"InView", 100, 150, 250, 100}, ShowCase{"Below", 0, 250, 300, 100},
                                           ShowCase{"Above", 100, 50, 80, 50},
                                           ShowCase{"LargerThanTheView", 0, 50, 300, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// Command3 at the form's bottom right, Tab-ed to in a view narrowed by the
// preview: the view moves to it and no further than the form's end.
TEST(ScrollingToShow, KeepsWithinTheForm) {
    const PixelSize inside{600, 500};
    const PixelRect summary{744, 664, 897, 689};
    EXPECT_EQ(scroll_to_show({0, 0}, inside, form, summary), (ScrollPoint{297, 189}));
    EXPECT_EQ(scroll_to_show({900, 900}, inside, form, {0, 0, 10, 10}), (ScrollPoint{0, 0}));
    EXPECT_EQ(kept_scroll(900, inside.height, form.height), 199);
}

TEST(WheelScroll, ANotchMovesThreeLines) {
    EXPECT_EQ(wheel_scroll(120, 3, 20), -60);
    EXPECT_EQ(wheel_scroll(-240, 3, 20), 120);
}

}  // namespace
}  // namespace tariff
