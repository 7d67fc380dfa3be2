#include "win32/form_area.h"

#include <commctrl.h>

#include "win32/pixels.h"

namespace tariff::win32 {

namespace {

constexpr const wchar_t* view_class = L"TarifikatsiyaFormArea";
constexpr const wchar_t* page_class = L"TarifikatsiyaFormPage";
constexpr UINT_PTR focus_subclass = 23;
constexpr int line_pixels = 20;  // a line of the scroll bar's arrows and of the wheel, at 96 dpi

void register_class(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

FormArea* area_of(HWND window) { return reinterpret_cast<FormArea*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

void keep_area(HWND window, LPARAM create) {
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(create)->lpCreateParams));
}

bool goes_to_window(UINT message) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX: return true;
        default: return false;
    }
}

}  // namespace

FormArea::FormArea(HWND window) : window_(window) {
    register_class(view_class, view_proc);
    register_class(page_class, page_proc);
    // Tab and the dialog manager look for the controls inside both
    view_ = CreateWindowExW(WS_EX_CONTROLPARENT, view_class, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                            window, nullptr, GetModuleHandleW(nullptr), this);
    page_ = CreateWindowExW(WS_EX_CONTROLPARENT, page_class, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, view_, nullptr,
                            GetModuleHandleW(nullptr), this);
}

void FormArea::set_form(PixelSize form, int dpi) {
    form_ = form;
    dpi_ = dpi;
    SetWindowPos(page_, nullptr, 0, 0, form.width, form.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    fit_bars();
}

void FormArea::place(const RECT& rect) {
    MoveWindow(view_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    fit_bars();
}

// The bars as the view's whole size needs them, each with the part of the form it shows.
void FormArea::fit_bars() {
    if (fitting_) return;
    fitting_ = true;
    RECT outer;
    GetWindowRect(view_, &outer);
    shown_ = form_view({outer.right - outer.left, outer.bottom - outer.top}, form_, scroll_bar_width(dpi_));
    ShowScrollBar(view_, SB_VERT, shown_.down ? TRUE : FALSE);
    ShowScrollBar(view_, SB_HORZ, shown_.across ? TRUE : FALSE);
    // the bars as the system drew them leave the part of the form shown
    RECT inside;
    GetClientRect(view_, &inside);
    shown_.inside = {inside.right, inside.bottom};
    const auto set = [this](int bar, bool needed, int page, int form) {
        const SCROLLINFO info{
            sizeof info, SIF_RANGE | SIF_PAGE, 0, form - 1, static_cast<UINT>(needed ? page : form), 0, 0};
        SetScrollInfo(view_, bar, &info, TRUE);
    };
    set(SB_VERT, shown_.down, shown_.inside.height, form_.height);
    set(SB_HORZ, shown_.across, shown_.inside.width, form_.width);
    fitting_ = false;
    scroll_to(at_);
}

void FormArea::scroll_to(ScrollPoint at) {
    at_ = {kept_scroll(at.x, shown_.inside.width, form_.width), kept_scroll(at.y, shown_.inside.height, form_.height)};
    SetScrollPos(view_, SB_HORZ, at_.x, TRUE);
    SetScrollPos(view_, SB_VERT, at_.y, TRUE);
    RECT page;
    GetWindowRect(page_, &page);
    MapWindowPoints(HWND_DESKTOP, view_, reinterpret_cast<POINT*>(&page), 2);
    if (page.left != -at_.x || page.top != -at_.y)
        SetWindowPos(page_, nullptr, -at_.x, -at_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormArea::show(HWND control) { show_from(at_, control); }

void FormArea::show_from_start(HWND control) { show_from({0, 0}, control); }

void FormArea::show_from(ScrollPoint position, HWND control) {
    while (control && GetParent(control) != page_) control = GetParent(control);
    if (!control) return;
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, page_, reinterpret_cast<POINT*>(&r), 2);
    scroll_to(scroll_to_show(position, shown_.inside, form_, {r.left, r.top, r.right, r.bottom}));
}

void FormArea::watch_focus(HWND window) {
    SetWindowSubclass(window, focus_proc, focus_subclass, reinterpret_cast<DWORD_PTR>(this));
}

void FormArea::wheel(int delta, bool across) {
    UINT lines = 3;
    SystemParametersInfoW(across ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int line = MulDiv(line_pixels, dpi_, standard_dpi);
    // a page a notch when the system says so
    const int step = lines == WHEEL_PAGESCROLL
                         ? wheel_scroll(delta, 1, across ? shown_.inside.width : shown_.inside.height)
                         : wheel_scroll(delta, static_cast<int>(lines), line);
    if (across)
        scroll_to({at_.x + step, at_.y});
    else
        scroll_to({at_.x, at_.y + step});
}

void FormArea::take_scroll(int bar, WORD request) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(view_, bar, &info);
    const int line = MulDiv(line_pixels, dpi_, standard_dpi);
    const int page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP: position -= line; break;
        case SB_LINEDOWN: position += line; break;
        case SB_PAGEUP: position -= page; break;
        case SB_PAGEDOWN: position += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        case SB_TOP: position = 0; break;
        case SB_BOTTOM: position = info.nMax; break;
        default: return;
    }
    if (bar == SB_VERT)
        scroll_to({at_.x, position});
    else
        scroll_to({position, at_.y});
}

LRESULT CALLBACK FormArea::view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) keep_area(window, lparam);
    FormArea* area = area_of(window);
    if (!area || !area->page_) return DefWindowProcW(window, message, wparam, lparam);
    switch (message) {
        case WM_VSCROLL: area->take_scroll(SB_VERT, LOWORD(wparam)); return 0;
        case WM_HSCROLL: area->take_scroll(SB_HORZ, LOWORD(wparam)); return 0;
        case WM_MOUSEWHEEL:
            area->wheel(GET_WHEEL_DELTA_WPARAM(wparam), (GET_KEYSTATE_WPARAM(wparam) & MK_SHIFT) != 0);
            return 0;
        // a tilt to the right scrolls to the right
        case WM_MOUSEHWHEEL: area->wheel(-GET_WHEEL_DELTA_WPARAM(wparam), true); return 0;
        case WM_SIZE: area->fit_bars(); return 0;
        default: break;
    }
    if (goes_to_window(message)) return SendMessageW(area->window_, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK FormArea::page_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) keep_area(window, lparam);
    FormArea* area = area_of(window);
    if (area && goes_to_window(message)) return SendMessageW(area->window_, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK FormArea::focus_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                      DWORD_PTR area) {
    if (message == WM_SETFOCUS) reinterpret_cast<FormArea*>(area)->show(window);
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, focus_proc, focus_subclass);
    return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace tariff::win32
