// The Windows form as built from the control table: each control's class,
// style, text, rectangle and face at 96 and at 144 dots per inch, the
// colours the window draws, a caption that marks its box's letter, and every
// box shown whole.
#include <gtest/gtest.h>

#include <cmath>

#include "form/control_table.h"
#include "tests/win32_desk.h"
#include "win32/control_windows.h"
#include "win32/wide_text.h"

namespace tariff::testing {
namespace {

using win32::narrow;

std::wstring class_of(HWND w) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

struct Expected {
    Kind kind;
    const wchar_t* cls;
    LONG type;  // the style's type bits of a BUTTON, a COMBOBOX; 0 for others
};

constexpr Expected expected_kinds[] = {
    {Kind::TextBox, L"Edit", 0},
    {Kind::CheckBox, L"Button", BS_AUTOCHECKBOX},
    {Kind::OptionButton, L"Button", BS_AUTORADIOBUTTON},
    {Kind::ComboBox, L"ComboBox", CBS_DROPDOWN},
    {Kind::Label, L"Static", 0},
    {Kind::Frame, L"Button", BS_GROUPBOX},
    {Kind::CommandButton, L"Button", BS_PUSHBUTTON},
};

// Twips at a DPI, each edge rounded; a control of the frame counted from the frame's place.
RECT expected_rect(const Control& c, int dpi) {
    auto px = [dpi](int twips) { return static_cast<LONG>(std::lround(twips * dpi / 1440.0)); };
    Geometry g = c.geometry;
    if (c.container == Container::Frame1) {
        g.left += control("Frame1").geometry.left;
        g.top += control("Frame1").geometry.top;
    }
    return {px(g.left), px(g.top), px(g.left + g.width), px(g.top + g.height)};
}

RECT rect_in_form(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class WindowAtDpi : public ::testing::TestWithParam<int> {};

TEST_P(WindowAtDpi, EveryControlStandsAsTheTableSays) {
    WindowDesk desk;
    const int dpi = GetParam();
    if (desk.window.dpi() != dpi) {
        RECT suggested;
        GetWindowRect(desk.window.handle(), &suggested);
        SendMessageW(desk.window.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
    RECT client;
    GetClientRect(desk.window.handle(), &client);
    EXPECT_EQ(client.right, std::lround(14970 * dpi / 1440.0));
    // the status line stands under the form
    RECT status;
    GetWindowRect(desk.window.status_bar(), &status);
    EXPECT_EQ(client.bottom, std::lround(11580 * dpi / 1440.0) + (status.bottom - status.top));
    for (const Control& c : controls()) {
        SCOPED_TRACE(c.name);
        HWND w = desk[c.name];
        const Expected& e = *std::find_if(std::begin(expected_kinds), std::end(expected_kinds),
                                          [&](const Expected& k) { return k.kind == c.kind; });
        EXPECT_EQ(class_of(w), e.cls);
        const LONG style = GetWindowLongW(w, GWL_STYLE);
        if (e.type) {
            EXPECT_EQ(style & (c.kind == Kind::ComboBox ? 3 : BS_TYPEMASK), e.type);
        }
        EXPECT_EQ((style & WS_TABSTOP) != 0, c.kind != Kind::Label && c.kind != Kind::Frame);
        EXPECT_EQ(shown_text(w), c.caption);
        EXPECT_EQ(is_visible(w), c.visible);
        EXPECT_EQ(IsWindowEnabled(w) != FALSE, c.enabled);
        const RECT want = expected_rect(c, dpi), got = rect_in_form(w);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.right, want.right);
        // a list's height is its box's, which Windows fits to the face
        if (c.kind != Kind::ComboBox) {
            EXPECT_EQ(got.bottom, want.bottom);
        }
        LOGFONTW face{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)), sizeof face, &face);
        EXPECT_EQ(std::wstring(face.lfFaceName), L"MS Sans Serif");
        EXPECT_EQ(face.lfHeight, -std::lround(c.font.points * dpi / 72.0));
        EXPECT_EQ(face.lfWeight >= FW_BOLD, c.font.bold);
        EXPECT_EQ(face.lfItalic != 0, c.font.italic);
        EXPECT_EQ(face.lfCharSet, RUSSIAN_CHARSET);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, WindowAtDpi, ::testing::Values(96, 144),
                         [](const auto& info) { return std::to_string(info.param); });

// Spots of the form given in twips, in pixels at 96 dpi: Command2 over the frame, Command3 in it.
TEST(Window, ButtonsStandWhereTheFormPutsThem) {
    WindowDesk desk;
    ASSERT_EQ(desk.window.dpi(), 96) << "the prefix is at 96 dpi";
    const RECT add = rect_in_form(desk["Command2"]), summary = rect_in_form(desk["Command3"]);
    EXPECT_EQ(add.left, 544);
    EXPECT_EQ(add.top, 664);
    EXPECT_EQ(add.right - add.left, 177);
    EXPECT_EQ(summary.left, 744);
    EXPECT_EQ(summary.top, 664);
    // Tab walks the z-order, and the frame lies beneath the controls that stand on it
    EXPECT_EQ(GetWindow(desk["Frame1"], GW_HWNDNEXT), nullptr);
}

// No caption, frame or label covers a box: each box's own drawing reaches the
// whole of it (a caption with boxes in its blanks lies above them).
TEST(Window, EveryBoxIsWhollyVisible) {
    WindowDesk desk;
    for (std::size_t i = 0; i < controls().size(); ++i) {
        const Control& c = controls()[i];
        HWND box = desk.window.control_window(i);
        if (c.kind != Kind::TextBox || !IsWindowVisible(box)) continue;
        HDC dc = GetDC(box);
        RECT shown{}, whole{};
        const int kind = GetClipBox(dc, &shown);
        ReleaseDC(box, dc);
        GetClientRect(box, &whole);
        EXPECT_EQ(kind, SIMPLEREGION) << c.name;
        EXPECT_TRUE(EqualRect(&shown, &whole))
            << c.name << ": " << shown.left << "," << shown.top << " " << shown.right << "," << shown.bottom;
    }
}

struct Colour {
    const char* control;
    COLORREF start, ticked, unticked;  // with Check35 as it starts, ticked, unticked again
};

TEST(Window, OtherSubjectBoxesTurnWhiteThenButtonFace) {
    WindowDesk desk;
    const COLORREF grey = RGB(224, 224, 224), white = RGB(255, 255, 255), face = GetSysColor(COLOR_BTNFACE);
    ASSERT_NE(face, grey) << "the button face must differ from the starting grey to tell them apart";
    const Colour cases[] = {
        {"Text45", grey, white, face},
        {"Text104", grey, white, face},
        {"Text109", grey, white, face},
        {"Check35", grey, grey, grey},  // the box itself keeps its grey
    };
    auto sample = [&](const char* name) {
        RECT r;
        GetClientRect(desk[name], &r);
        return drawn_colour(desk[name], {r.right - 3, r.bottom / 2});
    };
    for (const Colour& c : cases) EXPECT_EQ(sample(c.control), c.start) << c.control;
    desk.click("Check35");
    for (const Colour& c : cases) EXPECT_EQ(sample(c.control), c.ticked) << c.control;
    desk.click("Check35");
    for (const Colour& c : cases) EXPECT_EQ(sample(c.control), c.unticked) << c.control;
    // a box of the standard colour is white, the form's face behind a caption
    EXPECT_EQ(sample("Text1"), white);
    EXPECT_EQ(sample("Label2"), face);
}

// "Назва школи:" marks the letter of its box: the window draws it as the
// system draws such a caption, the letter underlined (while the keyboard's
// cues show) and no "&" shown.
TEST(Window, ACaptionThatMarksALetterUnderlinesIt) {
    WindowDesk desk;
    HWND label = desk["Label1"];
    RECT area;
    GetClientRect(label, &area);
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC dc = GetDC(label);
    HDC drawn = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
    HGDIOBJ old_bitmap = SelectObject(drawn, bitmap);
    HGDIOBJ old_font = SelectObject(drawn, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    FillRect(drawn, &area, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(drawn, TRANSPARENT);
    SetTextColor(drawn, GetSysColor(COLOR_WINDOWTEXT));
    const std::wstring caption = win32::window_text(label);
    ASSERT_EQ(caption.front(), L'&');
    // the underline shows while the system shows the keyboard's cues
    const bool cues_hidden = (SendMessageW(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) != 0;
    DrawTextW(drawn, caption.c_str(), -1, &area, DT_LEFT | DT_SINGLELINE | (cues_hidden ? DT_HIDEPREFIX : 0));
    int differing = 0;
    for (int y = 0; y < area.bottom; ++y)
        for (int x = 0; x < area.right; ++x) differing += GetPixel(dc, x, y) != GetPixel(drawn, x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    SelectObject(drawn, old_font);
    SelectObject(drawn, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(drawn);
    ReleaseDC(label, dc);
}

}  // namespace
}  // namespace tariff::testing
