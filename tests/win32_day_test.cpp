// The operator's day at the keyboard in the Windows window: the focus after
// each command, the status line, the letters of the groups, Enter on a
// button, the number marks and the labels a screen reader names boxes by.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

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
    EXPECT_GE(top.y, MulDiv(10965, desk.window.dpi(), 1440));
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

// Hours of an unticked subject are framed as a misread number is, until the subject is ticked.
TEST(WindowDay, HoursOfAnUntickedSubjectAreFramedInRed) {
    WindowDesk desk;
    const COLORREF plain = edge_colour(desk["Text10"]);
    desk.type("Text10", "2");
    EXPECT_EQ(edge_colour(desk["Text10"]), RGB(0xD0, 0, 0));
    SetFocus(desk["Text10"]);
    desk.pump();
    EXPECT_TRUE(status(desk).ends_with("«2»: предмет не позначено, тож ці години не оплачуються")) << status(desk);
    desk.click("Check2");
    EXPECT_EQ(edge_colour(desk["Text10"]), plain);
}

// The caption's pixels as it paints them, after the system has told it to
// show the keyboard's cues, as it does after Alt.
struct Painted {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Painted painted_with_cues(HWND label) {
    SendMessageW(label, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT r;
    GetClientRect(label, &r);
    Painted p{r.right, r.bottom, {}};
    HDC dc = GetDC(label);
    HDC copy = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, p.width, p.height);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, p.width, p.height, dc, 0, 0, SRCCOPY);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.pixels.push_back(GetPixel(copy, x, y));
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(label, dc);
    return p;
}

// Where the letter stands in the caption's first word that holds it, in the
// caption's pixels: from the end of the text before it to its own end.
std::pair<int, int> letter_span(HWND label, std::wstring_view before, std::wstring_view letter) {
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE left{}, own{};
    GetTextExtentPoint32W(dc, before.data(), static_cast<int>(before.size()), &left);
    GetTextExtentPoint32W(dc, letter.data(), static_cast<int>(letter.size()), &own);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return {left.cx, left.cx + own.cx};
}

// The rows of the caption's lower half drawn solid in the text's colour from
// `left` to `right`: a line, which no letter's stroke of the face draws.
std::vector<int> solid_rows(const Painted& p, int left, int right) {
    std::vector<int> rows;
    for (int y = p.height / 2; y < p.height; ++y) {
        bool solid = right > left;
        for (int x = left; x < right && solid; ++x) solid = p.at(x, y) == RGB(0, 0, 0);
        if (solid) rows.push_back(y);
    }
    return rows;
}

struct GapLetterCase {
    const char* label;
    const wchar_t* before;  // the caption's text before the letter, from the left edge
    const wchar_t* letter;
};

class GapCaptionLetters : public ::testing::TestWithParam<GapLetterCase> {};

// The two captions drawn word by word between their boxes underline their
// letter, as a static control does, and only it.
TEST_P(GapCaptionLetters, UnderlineTheirLetter) {
    WindowDesk desk;
    HWND label = desk[GetParam().label];
    const Painted shown = painted_with_cues(label);
    const auto [left, right] = letter_span(label, GetParam().before, GetParam().letter);
    ASSERT_GT(right - left, 3);
    // the line may stop a pixel short at either end
    const std::vector<int> under = solid_rows(shown, left + 1, right - 1);
    EXPECT_FALSE(under.empty());
    // not under the letters after it
    const std::vector<int> after = solid_rows(shown, right + 1, right + (right - left));
    for (int y : under) EXPECT_TRUE(std::ranges::find(after, y) == after.end()) << y;
}

constexpr GapLetterCase gap_letter_cases[] = {
    {"Label3", L"", L"С"},
    {"Label21", L"Підви", L"щ"},
};

INSTANTIATE_TEST_SUITE_P(Captions, GapCaptionLetters, ::testing::ValuesIn(gap_letter_cases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(WindowDay, ALabelStandsRightBeforeTheBoxItNames) {
    WindowDesk desk;
    for (const auto& [label, box] : {std::pair{"Label1", "Text1"}, {"Label2", "Text2"}, {"Label10", "Combo1"}})
        EXPECT_EQ(GetWindow(desk[box], GW_HWNDPREV), desk[label]) << box;
}

}  // namespace
}  // namespace tariff::testing
