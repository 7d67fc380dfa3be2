#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "commands/messages.h"
#include "tests/support.h"
#include "win32/form_window.h"

namespace tariff::testing {

// The Windows form shown on the test's own display, with a fresh data folder.
struct WindowDesk {
    TempFolder folder;
    win32::FormWindow window{folder.path()};

    WindowDesk();
    HWND operator[](std::string_view name) const { return window.control_window(name); }
    // Runs the messages waiting, as the program's loop would.
    void pump();
    // A key pressed and let go where the focus is, with Ctrl and Shift held
    // as asked, through the window's loop.
    void press(WORD key, bool ctrl = false, bool shift = false);
    // Typing a whole text into a box, and a click on a button, as the replay does.
    void type(std::string_view box, std::string_view text);
    void click(std::string_view button);
    std::string focused() const;
};

// A control's text as it shows: where the control takes "&" as the mark of
// a letter (a button, a label without SS_NOPREFIX, a menu's item), without the marks.
std::string shown_text(std::wstring_view text);
std::string shown_text(HWND control);

bool is_visible(HWND control);
bool is_ticked(HWND control);
// The colour the window drew at a point of a control, after it has painted.
COLORREF drawn_colour(HWND control, POINT at);

// The visible message boxes of this process.
std::vector<HWND> open_message_boxes();

// Answers every message box of this process with its one button, as a
// person would, and keeps each box's title and text.
class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    std::vector<Message> answered();
    int buttons_seen() const { return buttons_; }

private:
    void answer_open_boxes();
    std::atomic<bool> stop_{false};
    std::atomic<int> buttons_{0};
    std::mutex mutex_;
    std::vector<Message> answered_;
    std::thread thread_;
};

}  // namespace tariff::testing
