#pragma once

#include "frontend/form_pixels.h"

namespace tariff {

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The room a window has on its screen: the screen's available area (the
// taskbar left out) and the frame the window manager puts round the window
// (the title bar and the borders), both in the window's own pixels.
struct ScreenRoom {
    PixelSize available;
    PixelSize frame;
};

// How the form's window stands on a screen.
struct WindowFit {
    PixelSize window;       // the window's inside: the menu bar, the form and the preview
    int preview_width = 0;  // 0 while the preview is not shown
    bool scrolls_across = false;
    bool scrolls_down = false;
    bool operator==(const WindowFit&) const = default;
};

// The preview beside the form is this wide where the screen has room, and
// never narrower: below it, the form scrolls across instead.
constexpr int preview_widest = 600;
constexpr int preview_narrowest = 320;

// The window as large as the menu bar above the form and the preview beside
// it, but no larger than the screen's room: where the form does not fit, it
// scrolls inside the window (a scroll bar takes `scroll_bar` pixels), so that
// every control, the buttons too, can be reached.
WindowFit fit_window(PixelSize form, int menu_height, bool preview, const ScreenRoom& room, int scroll_bar);

// Where a window of an outer size stands at `at` or, where it would stand out
// of the available area, moved back into it no further than it must; a
// window larger than the area stands at its top left.
struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};
PixelPoint kept_within(const PixelRect& available, PixelPoint at, PixelSize outer);

// Where the parts stand in the window's inside below the menu bar: the form's
// area at the left, the preview beside it at the right (never over the form),
// the status line under both.
struct WindowParts {
    PixelRect form, preview, status;
};
WindowParts window_parts(PixelSize inside, int preview_width, int status_height);

}  // namespace tariff
