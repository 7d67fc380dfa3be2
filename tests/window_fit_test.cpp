// Where the form's window fits its screen and where it scrolls, on the
// screens schools have: the taskbar (40 pixels) and a title bar (30) counted.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tariff
