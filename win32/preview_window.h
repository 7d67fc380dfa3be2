#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "commands/preview_command.h"

namespace tariff::win32 {

// "Перегляд": a panel of the form's window, beside the form's area, that
// shows what "Додати в тарифікацію" would do now, the lines it would append
// or the messages it would show. It writes nothing, changes nothing of the
// form and never takes the keyboard from it.
class PreviewWindow {
public:
    // A quiet preview (the replay's) follows the form but never appears.
    PreviewWindow(HWND form_window, bool quiet);
    ~PreviewWindow();
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    void show(const TeacherPreview& preview);
    void hide();
    bool shown() const { return shown_; }
    void update(const TeacherPreview& preview);
    // Where the panel stands in the form's window, while it is shown.
    void place(const RECT& rect);
    // Told when the panel is shown or hidden.
    void set_shown_listener(std::function<void(bool)> listener) { shown_listener_ = std::move(listener); }

    HWND handle() const { return window_; }
    // The texts shown: the messages, the heading and the lines, UTF-8, one per line.
    std::string messages() const;
    std::string heading() const;
    std::string lines() const;

private:
    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void lay_out();
    void set_shown(bool shown);

    HWND owner_;
    bool quiet_;
    bool shown_ = false;
    HWND window_ = nullptr;
    HWND title_ = nullptr;
    HWND messages_ = nullptr;
    HWND heading_ = nullptr;
    HWND lines_ = nullptr;
    HFONT fixed_ = nullptr;
    std::function<void(bool)> shown_listener_;
};

}  // namespace tariff::win32
