#include "tests/win32_desk.h"

#include <chrono>

#include "win32/control_windows.h"
#include "win32/wide_text.h"

namespace tariff::testing {

using win32::narrow;
using win32::wide;

WindowDesk::WindowDesk() {
    window.show(SW_SHOW);
    SetForegroundWindow(window.handle());
    pump();
}

void WindowDesk::pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return;
        if (window.translate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::string shown_text(std::wstring_view text) {
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return narrow(shown);
}

std::string shown_text(HWND control) {
    wchar_t cls[32] = {};
    GetClassNameW(control, cls, 32);
    const bool plain = std::wstring_view(cls) == L"Edit" || std::wstring_view(cls) == L"ComboBox" ||
                       (std::wstring_view(cls) == L"Static" && (GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX));
    return plain ? narrow(win32::window_text(control)) : shown_text(win32::window_text(control));
}

void WindowDesk::press(WORD key, bool ctrl, bool shift) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND target = GetFocus() ? GetFocus() : window.handle();
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    pump();
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

void WindowDesk::type(std::string_view box, std::string_view text) {
    const std::wstring typed = wide(text);
    HWND w = (*this)[box];
    if (controls()[*control_index(box)].kind == Kind::ComboBox) {
        SendMessageW(w, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        SendMessageW(win32::typing_box(w, Kind::ComboBox), EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(typed.c_str()));
    } else {
        SendMessageW(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    }
    pump();
}

void WindowDesk::click(std::string_view button) {
    SendMessageW((*this)[button], BM_CLICK, 0, 0);
    pump();
}

std::string WindowDesk::focused() const {
    const auto i = window.control_of(GetFocus());
    if (i) return controls()[*i].name;
    // the box inside the list
    const auto list = window.control_of(GetParent(GetFocus()));
    return list ? controls()[*list].name : "(none)";
}

bool is_visible(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0; }
bool is_ticked(HWND control) { return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

COLORREF drawn_colour(HWND control, POINT at) {
    RedrawWindow(GetParent(control), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC dc = GetDC(control);
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(control, dc);
    return colour;
}

BoxAnswerer::BoxAnswerer()
    : thread_([this] {
          while (!stop_) {
              answer_open_boxes();
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
      }) {}

BoxAnswerer::~BoxAnswerer() {
    stop_ = true;
    thread_.join();
}

std::vector<Message> BoxAnswerer::answered() {
    const std::lock_guard lock(mutex_);
    return answered_;
}

std::vector<HWND> open_message_boxes() {
    std::vector<HWND> boxes;
    EnumWindows(
        [](HWND w, LPARAM data) {
            wchar_t cls[32] = {};
            GetClassNameW(w, cls, 32);
            DWORD process = 0;
            GetWindowThreadProcessId(w, &process);
            if (std::wstring_view(cls) == L"#32770" && process == GetCurrentProcessId() && IsWindowVisible(w))
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

void BoxAnswerer::answer_open_boxes() {
    for (HWND box : open_message_boxes()) {
        std::vector<HWND> buttons;
        std::wstring text;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t cls[32] = {};
            GetClassNameW(child, cls, 32);
            if (std::wstring_view(cls) == L"Button") buttons.push_back(child);
            if (std::wstring_view(cls) == L"Static" && GetDlgCtrlID(child) == 0xFFFF) text = win32::window_text(child);
        }
        {
            const std::lock_guard lock(mutex_);
            answered_.push_back({narrow(win32::window_text(box)), narrow(text)});
        }
        buttons_ += static_cast<int>(buttons.size());
        if (!buttons.empty())
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(buttons.front()), BN_CLICKED),
                         reinterpret_cast<LPARAM>(buttons.front()));
        // the box takes a moment to close; it is not counted twice
        for (int i = 0; i < 100 && IsWindow(box) && IsWindowVisible(box); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace tariff::testing
