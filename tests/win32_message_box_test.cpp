// The system's message boxes in the Windows window name their buttons as the
// Qt window does, whatever the language of the user's Windows, and Enter,
// Escape and the buttons' letters still answer them.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/win32_desk.h"
#include "win32/control_windows.h"
#include "win32/message_box.h"
#include "win32/wide_text.h"

namespace tariff::testing {
namespace {

// The first visible message box of this process, waited for.
HWND open_box() {
    for (int i = 0; i < 500; ++i) {
        if (const std::vector<HWND> boxes = open_message_boxes(); !boxes.empty()) return boxes.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

// The box's visible buttons from left to right, each text as set ("&" before
// its letter) and whether it shows whole on its button.
struct ShownButton {
    std::string text;
    bool whole;
    bool operator==(const ShownButton&) const = default;
};

std::vector<ShownButton> buttons_of(HWND box) {
    std::vector<std::pair<LONG, ShownButton>> found;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[16] = {};
        GetClassNameW(child, kind, 16);
        if (std::wstring_view(kind) != L"Button" || !IsWindowVisible(child)) continue;
        const std::wstring text = win32::window_text(child);
        std::wstring shown;
        for (wchar_t c : text)
            if (c != L'&') shown += c;
        HDC dc = GetDC(child);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, shown.data(), static_cast<int>(shown.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        RECT r;
        GetWindowRect(child, &r);
        found.push_back({r.left, {win32::narrow(text), size.cx < r.right - r.left}});
    }
    std::ranges::sort(found, {}, &std::pair<LONG, ShownButton>::first);
    std::vector<ShownButton> out;
    for (auto& [left, button] : found) out.push_back(std::move(button));
    return out;
}

// What a person does in the box: a key pressed (a virtual key) or a letter typed.
struct Press {
    UINT message;
    WPARAM key;
};

// Shows the box on this thread while another reads it and answers it with `press`.
template <typename Show>
std::pair<int, std::vector<ShownButton>> answered(Show show, Press press) {
    std::vector<ShownButton> seen;
    std::thread person([&] {
        HWND box = open_box();
        if (!box) return;
        seen = buttons_of(box);
        PostMessageW(box, press.message, press.key, 1);
        // a key the box takes no answer from would leave it open
        for (int i = 0; i < 300 && IsWindow(box); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (IsWindow(box)) PostMessageW(box, WM_CLOSE, 0, 0);
    });
    const int answer = show();
    person.join();
    return {answer, seen};
}

const std::vector<ShownButton> yes_no_cancel{{"Т&ак", true}, {"&Ні", true}, {"Скасувати", true}};

struct KeyCase {
    const char* name;
    Press press;
    int answer;
};

class FolderQuestion : public ::testing::TestWithParam<KeyCase> {};

// The question of a missing data folder, "Так", "Ні" or "Скасувати".
TEST_P(FolderQuestion, SaysItsButtonsInUkrainianAndTakesTheirKeys) {
    const auto [answer, buttons] = answered(
        [] { return win32::message_box(nullptr, L"Папки немає.", L"Папка даних", MB_YESNOCANCEL | MB_ICONQUESTION); },
        GetParam().press);
    EXPECT_EQ(buttons, yes_no_cancel);
    EXPECT_EQ(answer, GetParam().answer);
}

constexpr KeyCase key_cases[] = {
    {"enter_is_yes", {WM_KEYDOWN, VK_RETURN}, IDYES},
    {"escape_is_cancel", {WM_KEYDOWN, VK_ESCAPE}, IDCANCEL},
    // wine's dialog manager matches a Cyrillic letter in its own case only
    // (Windows in either); the letter stands in its caption as a capital
    {"letter_of_no", {WM_CHAR, L'Н'}, IDNO},
    {"letter_of_yes", {WM_CHAR, L'а'}, IDYES},
    // Alt with the key of the letter in the English layout: «Н» on Y, «а» on F
    {"alt_with_the_key_of_no", {WM_SYSCHAR, L'y'}, IDNO},
    {"alt_with_the_key_of_yes", {WM_SYSCHAR, L'f'}, IDYES},
    {"alt_with_the_small_letter_of_no", {WM_SYSCHAR, L'н'}, IDNO},
};

INSTANTIATE_TEST_SUITE_P(Keys, FolderQuestion, ::testing::ValuesIn(key_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBoxes, TheProgramsMessagesHaveTheQtWindowsOkAndEnterClosesThem) {
    win32::BoxMessenger messenger;
    const auto [answer, buttons] = answered(
        [&] {
            messenger.show({"Помилка", "Поле не заповнено."});
            return IDOK;
        },
        {WM_KEYDOWN, VK_RETURN});
    EXPECT_EQ(buttons, (std::vector<ShownButton>{{"OK", true}}));
    EXPECT_EQ(answer, IDOK);
}

}  // namespace
}  // namespace tariff::testing
