// The operator's day at the keyboard in the Windows window: the focus after
// each command, the status line, the letters of the groups, Enter on a
// button, the number marks, the labels a screen reader names boxes by, and
// the status bar's changes of name a screen reader is told of.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <windows.h>

#include <commctrl.h>

#include <oleacc.h>

#include "encoding/cp1251.h"
#include "form/control_names.h"
#include "form/menu_table.h"
#include "form/rates_dialog.h"
#include "tests/win32_desk.h"
#include "win32/control_windows.h"
#include "win32/form_menu.h"
#include "win32/status_bar.h"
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

// Alt with the key of a Ukrainian letter while the English layout is on: the
// system's keyboard translation posts the Latin letter.
struct LatinKeyCase {
    const char* name;
    wchar_t latin;
    const char* focus;
};

constexpr LatinKeyCase latin_key_cases[] = {
    {"category_on_r", L'r', "Combo1"},     {"administration_on_f", L'f', "Check1"}, {"lessons_on_e", L'e', "Check2"},
    {"teachers_name_on_s", L's', "Text2"}, {"class_teacher_on_k", L'k', "Check34"}, {"raise_on_o", L'o', "Text117"},
    {"russian_yery_on_s", L'ы', "Text2"},
};

class LatinKeys : public ::testing::TestWithParam<LatinKeyCase> {};

TEST_P(LatinKeys, ReachTheGroupOfTheUkrainianLetterOnTheKey) {
    WindowDesk desk;
    alt(desk, GetParam().latin);
    EXPECT_EQ(desk.focused(), GetParam().focus);
    EXPECT_EQ(desk.window.form().text("Text1"), "ЗОШ І - ІІІ ст. смт Зорелуг") << "the key typed nothing";
    EXPECT_FALSE(is_ticked(desk[GetParam().focus]));
}

INSTANTIATE_TEST_SUITE_P(Groups, LatinKeys, ::testing::ValuesIn(latin_key_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Alt+A opens «Файл» as Alt+Ф does, and the key of «У» in it creates the list.
TEST(WindowDay, AMenuAndItsCommandOpenByTheirKeysInTheEnglishLayout) {
    WindowDesk desk;
    // the command's key once the menu is open, in the menu's own loop; a menu
    // that took neither key would hold the test there
    const UINT_PTR typed = SetTimer(nullptr, 0, 500, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        PostMessageW(GetFocus(), WM_CHAR, L'e', 1);
    });
    const UINT_PTR ended = SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
    PostMessageW(GetFocus(), WM_SYSCHAR, L'a', LPARAM(1) << 29);
    desk.pump();
    KillTimer(nullptr, typed);
    KillTimer(nullptr, ended);
    EXPECT_FALSE(school_file(desk.folder.path(), desk.window.form().text("Text1")).empty());
    EXPECT_EQ(desk.focused(), "Text2");
}

// Letters typed on a subject's check box take the keyboard to the subject
// they begin; elsewhere a check box's letter is still a group's.
TEST(WindowDay, LettersOnTheSubjectColumnReachASubjectWithoutTicking) {
    WindowDesk desk;
    alt(desk, L'у');
    type_here(desk, "фіз.");
    EXPECT_EQ(desk.focused(), "Check11");
    type_here(desk, "v");
    EXPECT_EQ(desk.focused(), "Check22")
        << "«Музичне мистецтво», the next «м» after «Фіз. вих.», by the key of «м» in the English layout";
    for (const char* check : {"Check9", "Check11", "Check22"}) EXPECT_FALSE(is_ticked(desk[check])) << check;
    alt(desk, L'А');
    type_here(desk, "г");
    EXPECT_EQ(desk.focused(), "Check29");
}

// One teacher of two subjects with the keyboard alone, counting every key
// besides the letters and digits of her texts; a letter typed to reach a
// subject counts as a key.
TEST(WindowDay, ATeacherOfTwoSubjectsTakesAtMost25KeysBesidesHerTexts) {
    WindowDesk desk;
    int keys = 0;
    const auto press = [&](WORD key, bool ctrl = false, bool shift = false) {
        desk.press(key, ctrl, shift);
        ++keys;
    };
    const auto letter = [&](wchar_t l, bool with_alt) {
        if (with_alt)
            alt(desk, l);
        else
            type_here(desk, win32::narrow(std::wstring(1, l)));
        ++keys;
    };
    type_here(desk, "ЗОШ № 5");
    desk.press('N', true, true);
    ASSERT_EQ(desk.focused(), "Text2");

    type_here(desk, "Коваленко Олена Миколаївна");
    press(VK_TAB);
    for (int down = 0; down < 3; ++down) press(VK_DOWN);
    press(VK_TAB);
    type_here(desk, "12");
    press(VK_TAB);
    type_here(desk, "05");
    press(VK_TAB);
    type_here(desk, "2010");
    letter(L'л', true);
    ASSERT_EQ(desk.focused(), "Check34");
    press(VK_SPACE);
    letter(L'у', true);
    letter(L'м', false);
    ASSERT_EQ(desk.focused(), "Check5");
    press(VK_SPACE);
    press(VK_TAB);
    press(VK_TAB);
    ASSERT_EQ(desk.focused(), "Text28");
    type_here(desk, "18");
    press('U', true, true);
    letter(L'у', true);
    letter(L'ф', false);
    ASSERT_EQ(desk.focused(), "Check9");
    press(VK_SPACE);
    for (int tab = 0; tab < 3; ++tab) press(VK_TAB);
    ASSERT_EQ(desk.focused(), "Text41");
    type_here(desk, "4");
    press(VK_RETURN, true);

    EXPECT_LE(keys, 25);
    EXPECT_TRUE(matches_golden("window/keyboard_teacher.txt", school_file(desk.folder.path(), "ЗОШ № 5")));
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

// The status line tells how the focused box reads after every key typed, also
// while its frame stays red from one misread text to another.
TEST(WindowDay, TheStatusFollowsAMisreadBoxAsItIsTyped) {
    WindowDesk desk;
    desk.click("Check2");
    SetFocus(desk["Text10"]);
    desk.pump();
    const std::string plain = status(desk);
    struct Typed {
        const char* text;
        const char* status_ends;  // nullptr: the status of the commands, as before the typing
    };
    for (const Typed& t :
         {Typed{"1,", "«1,» читається як 1: десятковий знак — крапка «.»"},
          Typed{"21,5", "«21,5» читається як 21: десятковий знак — крапка «.»"},
          Typed{"21,75", "«21,75» читається як 21: десятковий знак — крапка «.»"}, Typed{"21.75", nullptr},
          Typed{"7год", "«7год» читається як 7: «год» після числа не читається"}}) {
        // one key at a time, as typed, where the box's text changes under the focus
        SendMessageW(desk["Text10"], EM_SETSEL, 0, -1);
        SendMessageW(desk["Text10"], EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(win32::wide(t.text).c_str()));
        desk.pump();
        if (t.status_ends)
            EXPECT_TRUE(status(desk).ends_with(t.status_ends)) << t.text << ": " << status(desk);
        else
            EXPECT_EQ(status(desk), plain) << t.text;
    }
}

// A status longer than the bar is drawn cut with «…»; the bar's text stays
// whole (a screen reader's name) and is its tool tip.
TEST(WindowDay, ALongStatusStaysWholeAsTheBarsTextAndItsToolTip) {
    WindowDesk desk;
    BoxAnswerer answerer;  // a refused name would show a box: the test goes on and says so
    std::string school = "Школа";
    for (int i = 0; i < 4; ++i) school += " імені Тараса Шевченка";
    desk.type("Text1", school);
    desk.click("Command1");
    EXPECT_TRUE(answerer.answered().empty());
    const std::string text = status(desk);
    EXPECT_NE(text.find(school), std::string::npos) << text;
    const auto tip = [&] {
        std::wstring words(1024, L'\0');
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = desk.window.status_bar();
        tool.uId = reinterpret_cast<UINT_PTR>(desk.window.status_bar());
        tool.lpszText = words.data();
        SendMessageW(win32::status_tip(desk.window.status_bar()), TTM_GETTEXTW, words.size(),
                     reinterpret_cast<LPARAM>(&tool));
        return win32::narrow(words.c_str());
    };
    EXPECT_EQ(tip(), text);
    desk.type("Text1", "Школа");
    desk.click("Command1");
    EXPECT_EQ(tip(), "") << "a status that fits has no tool tip";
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

// What a screen reader is told of the status bar: its name (the bar's text)
// changed, each time the text changes and only then.
std::vector<std::string> told_names;
HWND watched_bar = nullptr;

void CALLBACK on_name_change(HWINEVENTHOOK, DWORD event, HWND w, LONG object, LONG child, DWORD, DWORD) {
    if (event == EVENT_OBJECT_NAMECHANGE && w == watched_bar && object == OBJID_CLIENT && child == CHILDID_SELF)
        told_names.push_back(win32::narrow(win32::window_text(w)));
}

TEST(WindowDay, TheStatusLineTellsAScreenReaderOfEachNewText) {
    WindowDesk desk;
    told_names.clear();
    watched_bar = desk.window.status_bar();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, on_name_change,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    std::vector<std::string> shown;
    const auto step = [&] {
        desk.pump();
        if (shown.empty() || shown.back() != status(desk)) shown.push_back(status(desk));
    };
    const std::string before = status(desk);
    type_here(desk, "ЗОШ № 5");
    desk.press('N', true, true);  // a new list
    step();
    type_here(desk, "Іваненко");
    desk.press(VK_RETURN, true);  // the teacher added
    step();
    SetFocus(desk["Text10"]);
    for (const char* typed : {"1", ",", "5"}) {  // the box's own reading while it has the keyboard
        type_here(desk, typed);
        step();
    }
    SetFocus(desk["Text2"]);  // the last command's line again
    step();
    SetFocus(desk["Text2"]);
    step();
    desk.pump();
    UnhookWinEvent(hook);
    if (!shown.empty() && shown.front() == before) shown.erase(shown.begin());
    EXPECT_EQ(told_names, shown);
    ASSERT_GE(told_names.size(), 4U);
    EXPECT_EQ(told_names[1],
              "Додано вчителя «Іваненко» у файл «Тарифікація ЗОШ № 5.txt»: у файлі 1 вчитель, підсумку ще немає");
    EXPECT_NE(told_names[2].find("(Text10)"), std::string::npos) << told_names[2];  // the box's reading
    EXPECT_EQ(told_names.back(), told_names[1]);
}

// A screen reader names each box of the rates dialog by the label right
// before it: the date, the first grade's salary and each rate in words.
TEST(WindowDay, TheRatesDialogsBoxesStandRightAfterTheLabelsNamingThem) {
    WindowDesk desk;
    std::vector<std::string> names;
    std::thread reader([&names] {
        HWND dialog = nullptr;
        for (int i = 0; i < 500 && !dialog; ++i) {
            dialog = FindWindowW(nullptr, L"Розряди за тарифною сіткою");
            if (!dialog) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!dialog) return;
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t cls[32] = {};
            GetClassNameW(child, cls, 32);
            if (std::wstring_view(cls) != L"Edit") continue;
            HWND label = GetWindow(child, GW_HWNDPREV);
            GetClassNameW(label, cls, 32);
            names.push_back(std::wstring_view(cls) == L"Static" ? win32::narrow(win32::window_text(label)) : "");
        }
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    SendMessageW(desk.window.handle(), WM_COMMAND, MAKEWPARAM(win32::menu_id(*menu_command("mnuRates")), 0), 0);
    reader.join();
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Дата (дд.мм.рррр):", "Оклад першого розряду, грн:", "Ставка спеціаліста(1), грн:",
                         "Ставка спеціаліста(2), грн:", "Ставка спеціаліста ІІ категорії, грн:",
                         "Ставка спеціаліста І категорії, грн:", "Ставка спеціаліста вищої категорії, грн:",
                         "Ставка посади, грн:", rates_pupils_caption}));
}

// The name a screen reader reads for a control, through its accessible object.
std::string reader_name(HWND control) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return "(no object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT read = object->get_accName(self, &name);
    std::string text = SUCCEEDED(read) && name ? win32::narrow(name) : "(no name)";
    SysFreeString(name);
    object->Release();
    return text;
}

std::vector<HWND> renamed;

void CALLBACK on_rename(HWINEVENTHOOK, DWORD event, HWND w, LONG object, LONG child, DWORD, DWORD) {
    if (event == EVENT_OBJECT_NAMECHANGE && object == OBJID_CLIENT && child == CHILDID_SELF) renamed.push_back(w);
}

// A window of this process, shown, with this title: a dialog or a message box.
HWND shown_dialog(const wchar_t* title) {
    for (int i = 0; i < 500; ++i) {
        HWND w = FindWindowW(L"#32770", title);
        DWORD process = 0;
        if (w) GetWindowThreadProcessId(w, &process);
        if (w && process == GetCurrentProcessId() && IsWindowVisible(w)) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

// Windows would name a box by a label right before it, which most boxes of
// the form lack: each box answers a screen reader with its own name, and
// the rate boxes follow the grades the rates dialog sets.
TEST(WindowDay, EveryBoxTellsAScreenReaderItsNameAndTheRateBoxesFollowTheirGrades) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        WindowDesk desk;
        const std::pair<const char*, const char*> golden[] = {
            {"Text1", "Назва школи"},
            {"Combo1", "Категорія"},
            {"Text10", "Укр. мова і літ., уроки І ст."},
            {"Text110", "Тарифікаційний розряд 8 — ставка спеціаліста(1), грн"},
            {"Text115", "Тарифікаційний розряд 15 — ставка посади, грн"},
        };
        for (const auto& [box, name] : golden) EXPECT_EQ(reader_name(desk[box]), name) << box;
        EXPECT_EQ(reader_name(win32::typing_box(desk["Combo1"], Kind::ComboBox)), "Категорія");
        for (std::size_t i = 0; i < controls().size(); ++i) {
            if (controls()[i].kind != Kind::TextBox) continue;
            EXPECT_EQ(reader_name(desk[controls()[i].name]), control_name(desk.window.form(), i)) << controls()[i].name;
        }

        renamed.clear();
        HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, on_rename,
                                             GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        std::thread person([] {
            HWND dialog = shown_dialog(L"Розряди за тарифною сіткою");
            if (!dialog) return;
            for (int i = 0; i < 6; ++i) SetDlgItemInt(dialog, 110 + i, static_cast<UINT>(10 + i), FALSE);
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            if (HWND notice = shown_dialog(L"Повідомлення!")) {
                HWND button = FindWindowExW(notice, nullptr, L"Button", nullptr);
                PostMessageW(notice, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                             reinterpret_cast<LPARAM>(button));
            }
        });
        SendMessageW(desk.window.handle(), WM_COMMAND, MAKEWPARAM(win32::menu_id(*menu_command("mnuRates")), 0), 0);
        person.join();
        desk.pump();
        UnhookWinEvent(hook);
        EXPECT_EQ(reader_name(desk["Text110"]), "Тарифікаційний розряд 10 — ставка спеціаліста(1), грн");
        EXPECT_EQ(reader_name(desk["Text115"]), "Тарифікаційний розряд 15 — ставка посади, грн");
        for (const char* box : {"Text110", "Text111", "Text112", "Text113", "Text114", "Text115"})
            EXPECT_NE(std::ranges::find(renamed, desk[box]), renamed.end()) << box;
    }
    CoUninitialize();
}

// The windows the main window's thread shows over it: the dialog a command opened.
std::vector<HWND> owned_windows(HWND main) {
    std::pair<HWND, std::vector<HWND>> found{main, {}};
    EnumThreadWindows(
        GetWindowThreadProcessId(main, nullptr),
        [](HWND w, LPARAM data) {
            auto& [owner, windows] = *reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(data);
            if (w != owner && GetWindow(w, GW_OWNER) == owner && IsWindowVisible(w) && IsWindowEnabled(w))
                windows.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.second;
}

// The controls of a dialog a screen reader lands on that answer it with no name.
std::vector<std::string> unnamed_controls(HWND dialog) {
    std::pair<HWND, std::vector<std::string>> found{dialog, {}};
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM data) {
            auto& [top, unnamed] = *reinterpret_cast<std::pair<HWND, std::vector<std::string>>*>(data);
            wchar_t cls[64] = {};
            GetClassNameW(w, cls, 64);
            const std::wstring_view kind(cls);
            const bool input = kind == L"Edit" || kind == L"ListBox" || kind == L"ComboBox" ||
                               kind == L"SysListView32" ||
                               (kind == L"Button" && (GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX);
            if (!input || !IsWindowVisible(w)) return TRUE;
            const std::string name = reader_name(w);
            if (name.empty() || name.starts_with("(no "))
                unnamed.push_back(win32::narrow(win32::window_text(top)) + ": " + win32::narrow(cls) + " " + name);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.second;
}

// Each dialog the menu opens, walked as a screen reader meets it and closed.
TEST(WindowDay, EveryControlOfEachDialogAnswersAScreenReaderWithAName) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        WindowDesk desk;
        desk.click("Command1");  // a list with a teacher, for the teachers' dialog
        desk.type("Text2", "Іваненко Олена");
        desk.click("Command2");
        std::vector<std::string> walked, unnamed;
        for (const char* command : {"mnuList", "mnuRates", "mnuConsolidate", "mnuTeachers", "mnuGuide", "mnuAbout"}) {
            SCOPED_TRACE(command);
            std::thread person([&] {
                const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
                for (int i = 0; i < 500; ++i) {
                    const std::vector<HWND> shown = owned_windows(desk.window.handle());
                    if (!shown.empty()) {
                        walked.push_back(win32::narrow(win32::window_text(shown.back())));
                        for (std::string& u : unnamed_controls(shown.back())) unnamed.push_back(std::move(u));
                        PostMessageW(shown.back(), WM_COMMAND, IDCANCEL, 0);
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                if (SUCCEEDED(com)) CoUninitialize();
            });
            SendMessageW(desk.window.handle(), WM_COMMAND, MAKEWPARAM(win32::menu_id(*menu_command(command)), 0), 0);
            person.join();
            desk.pump();
        }
        EXPECT_EQ(walked,
                  (std::vector<std::string>{"Тарифікаційний список", "Розряди за тарифною сіткою", "Зведення шкіл",
                                            "Вчителі списку", "Як працювати", "Про програму"}));
        EXPECT_EQ(unnamed, std::vector<std::string>{});
    }
    CoUninitialize();
}

}  // namespace
}  // namespace tariff::testing
