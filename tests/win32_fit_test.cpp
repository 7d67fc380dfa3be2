// The Windows form on the schools' screens (scripts/windows-test gives the
// display their modes and a taskbar of 40 pixels along the top): the window
// within its monitor's work area at the window's DPI, the form's area
// scrolling to each control Tab reaches and with the wheel, and the preview
// beside the form, never over it.
#include <gtest/gtest.h>

#include "form/control_table.h"
#include "form/menu_table.h"
#include "tests/win32_desk.h"

namespace tariff::testing {
namespace {

struct Screen {
    const char* name;
    int dpi, width, height;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

// The display switched to a screen's size for the test's time.
class ScreenMode {
public:
    ScreenMode(int width, int height) {
        DEVMODEW mode{};
        mode.dmSize = sizeof mode;
        mode.dmPelsWidth = static_cast<DWORD>(width);
        mode.dmPelsHeight = static_cast<DWORD>(height);
        mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
        switched_ =
            ChangeDisplaySettingsExW(nullptr, &mode, nullptr, CDS_FULLSCREEN, nullptr) == DISP_CHANGE_SUCCESSFUL;
    }
    ~ScreenMode() { ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr); }
    ScreenMode(const ScreenMode&) = delete;
    ScreenMode& operator=(const ScreenMode&) = delete;
    bool switched() const { return switched_; }

private:
    bool switched_ = false;
};

RECT screen_rect(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

// The part of the form the area shows, on the screen.
RECT shown_part(const WindowDesk& desk) {
    RECT r;
    GetClientRect(desk.window.form_area(), &r);
    MapWindowPoints(desk.window.form_area(), HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlap(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != FALSE;
}

::testing::AssertionResult in_view(const WindowDesk& desk, std::string_view name) {
    if (within(screen_rect(desk[name]), shown_part(desk))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " stands outside the form's shown part";
}

RECT work_area(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// A turn of the wheel where the focus is: DELTA in its high word, no keys held.
void turn_wheel(WindowDesk& desk, int delta) {
    PostMessageW(GetFocus(), WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<WORD>(static_cast<SHORT>(delta))) << 16, 0);
    desk.pump();
}

void toggle_preview(WindowDesk& desk) {
    desk.window.run_menu_command(*menu_command("mnuPreview"));
    desk.pump();
}

// Tab from the first box to "Підсумок", each control it reaches shown whole on the way.
void tab_to_summary(WindowDesk& desk) {
    SetFocus(desk["Text1"]);
    desk.pump();
    for (std::size_t step = 0; step < focus_order().size() && desk.focused() != "Command3"; ++step) {
        desk.press(VK_TAB);
        EXPECT_TRUE(in_view(desk, desk.focused()));
    }
    ASSERT_EQ(desk.focused(), "Command3");
}

class WindowOnScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(WindowOnScreen, FitsTheWorkAreaAndShowsWhatTheKeyboardReaches) {
    const Screen& s = GetParam();
    const ScreenMode mode(s.width, s.height);
    ASSERT_TRUE(mode.switched()) << "the display has no mode " << s.width << "x" << s.height;
    WindowDesk desk;
    RECT suggested = screen_rect(desk.window.handle());
    SendMessageW(desk.window.handle(), WM_DPICHANGED, MAKEWPARAM(s.dpi, s.dpi), reinterpret_cast<LPARAM>(&suggested));
    desk.pump();
    const RECT work = work_area(desk.window.handle());
    ASSERT_EQ(work.right - work.left, s.width);
    ASSERT_LT(work.bottom - work.top, s.height) << "wine reports no taskbar";
    EXPECT_TRUE(within(screen_rect(desk.window.handle()), work));
    // the form is taller than the room: its lowest row and the buttons come into view by Tab
    tab_to_summary(desk);
    EXPECT_TRUE(in_view(desk, "Command3"));
    EXPECT_GT(desk.window.form_area_scrolled().y, 0);

    // the wheel scrolls the form while a box keeps the focus
    SetFocus(desk["Text1"]);
    desk.pump();
    const int shown_first = desk.window.form_area_scrolled().y;
    EXPECT_TRUE(in_view(desk, "Text1"));
    turn_wheel(desk, -2 * WHEEL_DELTA);
    EXPECT_GT(desk.window.form_area_scrolled().y, shown_first);
    EXPECT_EQ(desk.focused(), "Text1");
    turn_wheel(desk, 10 * WHEEL_DELTA);
    EXPECT_EQ(desk.window.form_area_scrolled().y, 0);

    // the preview widens the window within the work area, beside the form
    const LONG narrow = screen_rect(desk.window.handle()).right - screen_rect(desk.window.handle()).left;
    toggle_preview(desk);
    HWND preview = desk.window.preview().handle();
    ASSERT_TRUE(IsWindowVisible(preview));
    EXPECT_TRUE(within(screen_rect(desk.window.handle()), work));
    EXPECT_GT(screen_rect(desk.window.handle()).right - screen_rect(desk.window.handle()).left, narrow);
    EXPECT_GE(screen_rect(preview).right - screen_rect(preview).left, MulDiv(320, s.dpi, 96) / 2);
    EXPECT_FALSE(overlap(screen_rect(preview), screen_rect(desk.window.form_area())));
    EXPECT_TRUE(within(screen_rect(preview), screen_rect(desk.window.handle())));
    tab_to_summary(desk);
    EXPECT_TRUE(in_view(desk, "Command2"));
    toggle_preview(desk);
    EXPECT_EQ(screen_rect(desk.window.handle()).right - screen_rect(desk.window.handle()).left, narrow);
}

// An add by the keyboard, Enter on «Додати» after Tab brought it into view,
// gives the next teacher's first box with the rates' strip above it in view,
// teacher after teacher.
TEST_P(WindowOnScreen, AnAddLeavesTheRatesInView) {
    const Screen& s = GetParam();
    const ScreenMode mode(s.width, s.height);
    ASSERT_TRUE(mode.switched()) << "the display has no mode " << s.width << "x" << s.height;
    WindowDesk desk;
    RECT suggested = screen_rect(desk.window.handle());
    SendMessageW(desk.window.handle(), WM_DPICHANGED, MAKEWPARAM(s.dpi, s.dpi), reinterpret_cast<LPARAM>(&suggested));
    desk.pump();
    desk.type("Text1", "ЗОШ № 5");
    for (const char* teacher : {"Іваненко Іван Іванович", "Петренко Ольга Іванівна"}) {
        desk.type("Text2", teacher);
        SetFocus(desk["Text1"]);
        desk.pump();
        for (std::size_t step = 0; step < focus_order().size() && desk.focused() != "Command2"; ++step)
            desk.press(VK_TAB);
        ASSERT_EQ(desk.focused(), "Command2");
        ASSERT_GT(desk.window.form_area_scrolled().y, 0) << "the form fits: nothing to prove";
        desk.press(VK_RETURN);
        EXPECT_EQ(desk.window.form().text("Text2"), "") << teacher << " was not added";
        EXPECT_EQ(desk.window.form_area_scrolled(), (ScrollPoint{0, 0})) << teacher;
        for (const char* rate : {"Text110", "Text115", "Text116", "Text117"}) EXPECT_TRUE(in_view(desk, rate));
        EXPECT_TRUE(in_view(desk, desk.focused()));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowOnScreen,
                         ::testing::Values(Screen{"Laptop", 96, 1366, 768}, Screen{"FullHdAt150", 144, 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
