// The menu's dialogs on Windows answer the keyboard as dialogs do: the
// focused button is the default one and Enter presses it, a disabled button
// is never pressed, and a control that goes dead hands the focus on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "frontend/consolidation_dialog.h"
#include "frontend/heading_dialog.h"
#include "frontend/teacher_rows.h"
#include "frontend/window_commands.h"
#include "tests/win32_desk.h"
#include "win32/native_dialogs.h"
#include "win32/wide_text.h"

namespace tariff::testing {
namespace {

using namespace std::chrono_literals;

// numbered across the tests, so that no mark of an earlier dialog is taken for one of this
std::atomic<WPARAM> marks_sent{0}, marks_seen{0};

LRESULT CALLBACK mark_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_APP) {
        marks_seen = wparam;
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// A window of the dialog's thread whose posted messages come after the keys
// posted before them: once it has one, the dialog has taken those keys.
HWND make_mark_window() {
    static const bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = mark_proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"DialogKeysMark";
        return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
    return CreateWindowW(L"DialogKeysMark", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

std::string class_of(HWND w) {
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    return win32::narrow(cls);
}

// A control as the operator sees it: a button by its caption, any other by its kind.
std::string described(HWND w) {
    if (!w) return "(none)";
    return class_of(w) == "Button" ? shown_text(w) : class_of(w);
}

std::string default_button(HWND dialog) {
    std::string found;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (class_of(c) == "Button" && (GetWindowLongW(c, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            found += (found.empty() ? "" : ", ") + shown_text(c);
    return found;
}

// What the dialog shows after a key: the focused control, the button drawn as
// the default, and whether a key opened the system's folder picker.
struct Seen {
    std::string focus, default_button;
    bool picker = false;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{focus " << s.focus << ", default " << s.default_button << (s.picker ? ", picker" : "") << "}";
}

constexpr Seen closed{"(closed)", "", false};

HWND find_modal(DWORD thread) {
    struct Found {
        DWORD thread;
        HWND modal = nullptr;
    } found{thread};
    EnumThreadWindows(
        thread,
        [](HWND w, LPARAM data) {
            if (class_of(w) == "TarifikatsiyaModal" && IsWindowVisible(w)) reinterpret_cast<Found*>(data)->modal = w;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.modal;
}

HWND find_picker(DWORD thread, HWND owner) {
    struct Found {
        HWND owner, picker = nullptr;
    } found{owner};
    EnumThreadWindows(
        thread,
        [](HWND w, LPARAM data) {
            auto* f = reinterpret_cast<Found*>(data);
            if (class_of(w) == "#32770" && GetWindow(w, GW_OWNER) == f->owner && IsWindowVisible(w)) f->picker = w;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.picker;
}

// A key past the virtual keys (which end at 0xFF): Alt with a letter, as the
// system's keyboard translation posts it.
constexpr WORD alt_with(char letter) { return static_cast<WORD>(0x100 + letter); }

// Opens a dialog on this thread and presses the keys into it from another,
// each where the focus is, as the keyboard would: what it showed at first
// and after each key.
std::vector<Seen> play(const std::function<void()>& open, const std::vector<WORD>& keys) {
    const DWORD thread = GetCurrentThreadId();
    HWND mark = make_mark_window();
    std::vector<Seen> seen;
    std::thread driver([&] {
        HWND modal = nullptr;
        for (int i = 0; i < 500 && !(modal = find_modal(thread)); ++i) std::this_thread::sleep_for(10ms);
        if (!modal) return;
        const auto settle = [&] {
            const WPARAM sent = ++marks_sent;
            PostMessageW(mark, WM_APP, sent, 0);
            for (int i = 0; i < 500 && marks_seen != sent && IsWindow(modal); ++i) {
                if (find_picker(thread, modal)) return;
                std::this_thread::sleep_for(10ms);
            }
        };
        const auto look = [&] {
            // a dialog on its way out has given up its default button: on a loaded machine it may
            // still stand a moment after the key that closes it
            for (int i = 0; i < 200 && IsWindow(modal) && IsWindowVisible(modal) && default_button(modal).empty(); ++i)
                std::this_thread::sleep_for(10ms);
            if (!IsWindow(modal) || !IsWindowVisible(modal)) return closed;
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            GetGUIThreadInfo(thread, &info);
            Seen s{described(info.hwndFocus), default_button(modal)};
            if (HWND picker = find_picker(thread, modal)) {
                s.picker = true;
                PostMessageW(picker, WM_COMMAND, IDCANCEL, 0);
                for (int i = 0; i < 500 && IsWindow(picker); ++i) std::this_thread::sleep_for(10ms);
                settle();
                info.cbSize = sizeof info;
                GetGUIThreadInfo(thread, &info);
                s.focus = described(info.hwndFocus);
                s.default_button = default_button(modal);
            }
            return s;
        };
        settle();
        seen.push_back(look());
        for (WORD key : keys) {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            GetGUIThreadInfo(thread, &info);
            HWND target = info.hwndFocus ? info.hwndFocus : modal;
            if (key > 0xFF) {
                PostMessageW(target, WM_SYSCHAR, key - 0x100, LPARAM(1) << 29);
            } else {
                PostMessageW(target, WM_KEYDOWN, key, 1);
                PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
            }
            settle();
            seen.push_back(look());
        }
        // a dialog the keys left open fails the test instead of holding it
        if (IsWindow(modal)) PostMessageW(modal, WM_CLOSE, 0, 0);
    });
    open();
    driver.join();
    DestroyWindow(mark);
    return seen;
}

struct DialogCase {
    const char* name;
    std::vector<std::string> folders;  // those the dialog opens with
    std::vector<WORD> keys;
    std::vector<Seen> seen;  // at first, then after each key
    DialogButton button;
    std::vector<std::string> answered = {};  // the folders of an OK
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class ConsolidationKeys : public ::testing::TestWithParam<DialogCase> {};

TEST_P(ConsolidationKeys, AnswerTheKeysAsADialog) {
    const DialogCase& c = GetParam();
    WindowDesk desk;
    DialogAnswer shown = consolidation_shown();
    shown.set(folders_key, c.folders);
    DialogAnswer answer;
    const auto seen = play(
        [&] { answer = win32::ask_consolidation_dialog(desk.window.handle(), shown, desk.folder.path(), 96); }, c.keys);
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(answer.button, c.button);
    if (c.button == DialogButton::Ok) {
        EXPECT_EQ(answered_folders(answer).folders(), c.answered);
    }
}

const Seen on_add{"Додати папку…", "Додати папку…"};
const Seen on_list{"ListBox", "Скласти зведення"};
const Seen on_remove{"Вилучити", "Вилучити"};
const Seen on_ok{"Скласти зведення", "Скласти зведення"};
const Seen on_cancel{"Скасувати", "Скасувати"};
Seen with_picker(Seen s) {
    s.picker = true;
    return s;
}

INSTANTIATE_TEST_SUITE_P(Win32, ConsolidationKeys,
                         ::testing::Values(
                             // the first thing to do is to add a folder, and Enter does it, never closes with none
                             DialogCase{"StartsOnAddAndEnterAdds",
                                        {},
                                        {VK_RETURN, VK_ESCAPE},
                                        {on_add, with_picker(on_add), closed},
                                        DialogButton::Cancel},
                             // a disabled OK is passed over by Tab and never pressed by Enter
                             DialogCase{"WithNoFolderEnterOnTheListPressesNothing",
                                        {},
                                        {VK_TAB, VK_TAB, VK_RETURN, VK_ESCAPE},
                                        {on_add, on_cancel, on_list, on_list, closed},
                                        DialogButton::Cancel},
                             // the default follows the focus round the buttons and back to OK on the list
                             DialogCase{"TheFocusedButtonIsTheDefault",
                                        {"C:\\a", "C:\\b"},
                                        {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_RETURN},
                                        {on_add, on_remove, on_ok, on_cancel, on_list, closed},
                                        DialogButton::Ok,
                                        {"C:\\a", "C:\\b"}},
                             DialogCase{"EnterOnCancelCancels",
                                        {"C:\\a", "C:\\b"},
                                        {VK_TAB, VK_TAB, VK_TAB, VK_RETURN},
                                        {on_add, on_remove, on_ok, on_cancel, closed},
                                        DialogButton::Cancel},
                             DialogCase{"RemoveByEnterKeepsTheFocusOnRemove",
                                        {"C:\\a", "C:\\b"},
                                        {VK_TAB, VK_RETURN, VK_TAB, VK_RETURN},
                                        {on_add, on_remove, on_remove, on_ok, closed},
                                        DialogButton::Ok,
                                        {"C:\\a"}},
                             // removing the last folder disables the focused button: the focus goes
                             // to adding one, and Tab, Enter and Escape work on
                             DialogCase{"RemovingTheLastFolderHandsTheFocusToAdd",
                                        {"C:\\a"},
                                        {VK_TAB, VK_RETURN, VK_TAB, VK_TAB, VK_RETURN, VK_TAB, VK_RETURN, VK_ESCAPE},
                                        {on_add, on_remove, on_add, on_cancel, on_list, on_list, on_add,
                                         with_picker(on_add), closed},
                                        DialogButton::Cancel}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Dialog { Heading, Teachers };

struct OtherCase {
    const char* name;
    Dialog dialog;
    std::vector<WORD> keys;
    std::vector<Seen> seen;
    std::string outcome;  // the heading's button, or the teacher picked ("none")
};

void PrintTo(const OtherCase& c, std::ostream* out) { *out << c.name; }

class MenuDialogKeys : public ::testing::TestWithParam<OtherCase> {};

TEST_P(MenuDialogKeys, AnswerTheKeysAsADialog) {
    const OtherCase& c = GetParam();
    WindowDesk desk;
    std::string outcome;
    const auto open = [&] {
        if (c.dialog == Dialog::Heading) {
            const FieldDialog heading{heading_title, heading_ok, heading_captions()};
            const DialogAnswer answer =
                win32::ask_field_dialog(desk.window.handle(), heading, heading_fields(ListHeading{}), 96);
            outcome = answer.button == DialogButton::Ok ? "Ok" : "Cancel";
        } else {
            TeacherRows rows;
            rows.rows = {{"1", "Іваненко Іван Іванович", "спеціаліст", "1 000,00"},
                         {"2", "Петренко Ольга Іванівна", "вища", "2 000,00"}};
            const auto picked = win32::pick_from_list(desk.window.handle(), rows, 96);
            outcome = picked ? std::to_string(*picked) : "none";
        }
    };
    EXPECT_EQ(play(open, c.keys), c.seen);
    EXPECT_EQ(outcome, c.outcome);
}

const Seen in_box{"Edit", "Скласти список"};
const Seen on_heading_cancel{"Скасувати", "Скасувати"};
const Seen on_teachers{"SysListView32", "Вибрати"};
const Seen on_close{"Закрити", "Закрити"};

INSTANTIATE_TEST_SUITE_P(
    Win32, MenuDialogKeys,
    ::testing::Values(OtherCase{"HeadingEnterInABoxWrites", Dialog::Heading, {VK_RETURN}, {in_box, closed}, "Ok"},
                      // the commission's members are lines: Enter there begins another
                      OtherCase{"HeadingEnterAmongTheMembersIsALine",
                                Dialog::Heading,
                                {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_RETURN, VK_ESCAPE},
                                {in_box, in_box, in_box, in_box, in_box, in_box, in_box, in_box, in_box, closed},
                                "Cancel"},
                      OtherCase{"HeadingEnterOnCancelCancels",
                                Dialog::Heading,
                                {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_RETURN},
                                {in_box,
                                 in_box,
                                 in_box,
                                 in_box,
                                 in_box,
                                 in_box,
                                 in_box,
                                 in_box,
                                 {"Скласти список", "Скласти список"},
                                 on_heading_cancel,
                                 closed},
                                "Cancel"},
                      OtherCase{"TeachersEnterPicksTheCurrent",
                                Dialog::Teachers,
                                {VK_DOWN, VK_RETURN},
                                {on_teachers, on_teachers, closed},
                                "2"},
                      OtherCase{"TeachersEnterOnCloseClosesWithNone",
                                Dialog::Teachers,
                                {VK_TAB, VK_TAB, VK_RETURN},
                                {on_teachers, {"Вибрати", "Вибрати"}, on_close, closed},
                                "none"}),
    [](const auto& info) { return std::string(info.param.name); });

// The buttons' letters by their keys in the English layout: «В» on D, «З» on P.
INSTANTIATE_TEST_SUITE_P(
    EnglishLayout, MenuDialogKeys,
    ::testing::Values(
        OtherCase{"TeachersAltWithTheKeyOfVPicks",
                  Dialog::Teachers,
                  {VK_DOWN, alt_with('d')},
                  {on_teachers, on_teachers, closed},
                  "2"},
        OtherCase{"TeachersAltWithTheKeyOfZCloses", Dialog::Teachers, {alt_with('p')}, {on_teachers, closed}, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
