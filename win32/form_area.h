#pragma once

#include <windows.h>

#include "frontend/form_scroll.h"

namespace tariff::win32 {

// The form's area of the window: a child window with the scroll bars (the
// view), and in it the page of the form's own size on which every control
// stands. Where the view is smaller than the form, the page moves under it
// as the bars, the wheel and the focus ask: a control that gets the focus
// is brought whole into view. What the controls tell their parent (their
// notifications and colours) goes on to the window the area stands in.
class FormArea {
public:
    explicit FormArea(HWND window);
    FormArea(const FormArea&) = delete;
    FormArea& operator=(const FormArea&) = delete;

    HWND view() const { return view_; }
    // The controls' parent.
    HWND page() const { return page_; }
    ScrollPoint scrolled() const { return at_; }

    // The form's size in pixels at the window's DPI, and the width of a scroll bar there.
    void set_form(PixelSize form, int dpi);
    // Where the view stands in the window's client area.
    void place(const RECT& rect);
    // Brings a control of the page (or a window inside one) whole into view.
    void show(HWND control);
    // The same, with as much of the form before it as the view holds: the
    // view at the form's start when the control fits there.
    void show_from_start(HWND control);
    // From now on the window getting the focus brings itself into view.
    void watch_focus(HWND window);
    // A turn of the mouse wheel, down or across.
    void wheel(int delta, bool across);

private:
    static LRESULT CALLBACK view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK page_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK focus_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                       DWORD_PTR area);
    void fit_bars();
    void scroll_to(ScrollPoint at);
    void show_from(ScrollPoint position, HWND control);
    void take_scroll(int bar, WORD request);

    HWND window_;
    HWND view_ = nullptr;
    HWND page_ = nullptr;
    PixelSize form_;
    int dpi_ = 96;
    FormView shown_;
    ScrollPoint at_;
    bool fitting_ = false;
};

}  // namespace tariff::win32
