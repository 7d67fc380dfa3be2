// The operator's day at the keyboard in the Windows window: the focus after
// each command, the status line, the letters of the groups, Enter on a
// button, the number marks and the labels a screen reader names boxes by.
#include <gtest/gtest.h>

#include "encoding/cp1251.h"
#include "tests/win32_desk.h"
#include "win32/control_windows.h"
#include "win32/wide_text.h"

namespace tariff::testing {
namespace {

// Letters typed where the keyboard is.
void type_here(WindowDesk& desk, std::string_view text) {
    for (const wchar_t c : win32::wide(text)) PostMessageW(GetFocus(), WM_CHAR, c, 1);
    desk.pump();
}

// Alt with a letter, as the system's keyboard translation posts it.
void alt(WindowDesk& desk, wchar_t letter) {
    PostMessageW(GetFocus(), WM_SYSCHAR, letter, LPARAM(1) << 29);
    desk.pump();
}

std::string status(const WindowDesk& desk) { return win32::narrow(win32::window_text(desk.window.status_bar())); }

COLORREF edge_colour(HWND box) {
    RedrawWindow(box, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetWindowDC(box);
    RECT r;
    GetWindowRect(box, &r);
    const COLORREF colour = GetPixel(dc, 0, (r.bottom - r.top) / 2);
    ReleaseDC(box, dc);
    return colour;
}

TEST(WindowDay, TwoTeachersWithTheKeyboardAloneAndTheStatusLineCountingThem) {
    WindowDesk desk;
    type_here(desk, "ЗОШ № 5");
    desk.press('N', true, true);
    EXPECT_EQ(desk.focused(), "Text2");
    type_here(desk, "Іваненко");
    desk.press(VK_RETURN, true);
    EXPECT_EQ(desk.focused(), "Text2");
    type_here(desk, "Петренко");
    desk.press(VK_RETURN, true);
    const std::string file = cp1251_to_utf8(school_file(desk.folder.path(), "ЗОШ № 5"));
    const auto first = file.find("Вчитель: Іваненко\r\n");
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(file.find("Вчитель: Петренко\r\n", first), std::string::npos);
    EXPECT_EQ(status(desk),
              "Додано вчителя «Петренко» у файл «Тарифікація ЗОШ № 5.txt»: у файлі 2 вчителі, підсумку ще немає");
    // under the form, outside its area
    RECT bar;
    GetWindowRect(desk.window.status_bar(), &bar);
    POINT top{bar.left, bar.top};
    ScreenToClient(desk.window.handle(), &top);
    EXPECT_GE(top.y, MulDiv(10485, desk.window.dpi(), 1440));
}

TEST(WindowDay, AGroupsLetterMovesTheFocusWithoutTicking) {
    WindowDesk desk;
    alt(desk, L'к');
    EXPECT_EQ(desk.focused(), "Combo1");
    alt(desk, L'А');
    EXPECT_EQ(desk.focused(), "Check1");
    EXPECT_FALSE(is_ticked(desk["Check1"]));
    // on a check box a plain letter is the group's letter too, and ticks nothing
    type_here(desk, "г");
    EXPECT_EQ(desk.focused(), "Check29");
    EXPECT_FALSE(is_ticked(desk["Check29"]));
    alt(desk, L'і');
    EXPECT_EQ(desk.focused(), "Text2");
}

TEST(WindowDay, EnterOnAFocusedButtonClicksIt) {
    WindowDesk desk;
    SetFocus(desk["Command1"]);
    desk.press(VK_RETURN);
    EXPECT_FALSE(school_file(desk.folder.path(), desk.window.form().text("Text1")).empty());
    EXPECT_EQ(desk.focused(), "Text2");
}

TEST(WindowDay, AMessageNamingABoxTakesTheFocusThere) {
    WindowDesk desk;
    BoxAnswerer answerer;
    desk.type("Text2", "Іваненко");
    desk.click("Check2");
    desk.type("Text10", "1e400");
    desk.click("Command2");
    // the window is made active again after the message, which wine may take
    // a while over on a loaded machine
    for (int i = 0; i < 200 && desk.focused() != "Text10"; ++i) {
        desk.pump();
        Sleep(50);
    }
    EXPECT_EQ(desk.focused(), "Text10");
    EXPECT_EQ(answerer.answered().size(), 1u);
}

TEST(WindowDay, ANumberBoxNotReadWholeIsFramedInRed) {
    WindowDesk desk;
    desk.click("Check2");
    const COLORREF plain = edge_colour(desk["Text10"]);
    desk.type("Text10", "1,5");
    EXPECT_EQ(edge_colour(desk["Text10"]), RGB(0xD0, 0, 0));
    SetFocus(desk["Text10"]);
    desk.pump();
    EXPECT_TRUE(status(desk).ends_with("«1,5» читається як 1: десятковий знак — крапка «.»")) << status(desk);
    desk.type("Text10", "1.5");
    EXPECT_EQ(edge_colour(desk["Text10"]), plain);
}

TEST(WindowDay, ALabelStandsRightBeforeTheBoxItNames) {
    WindowDesk desk;
    for (const auto& [label, box] : {std::pair{"Label1", "Text1"}, {"Label2", "Text2"}, {"Label10", "Combo1"}})
        EXPECT_EQ(GetWindow(desk[box], GW_HWNDPREV), desk[label]) << box;
}

}  // namespace
}  // namespace tariff::testing
