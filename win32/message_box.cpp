#include "win32/message_box.h"

#include <string>
#include <string_view>

#include "frontend/message_buttons.h"
#include "win32/form_keys.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

int button_id(StandardButton button) {
    switch (button) {
        case StandardButton::Ok: return IDOK;
        case StandardButton::Yes: return IDYES;
        case StandardButton::No: return IDNO;
        case StandardButton::Cancel: return IDCANCEL;
    }
    return 0;
}

// the hook of the box this thread is showing, and the box's buttons
thread_local HHOOK naming_hook = nullptr;
thread_local UINT box_type = MB_OK;

std::wstring text_of(StandardButton button) {
    for (const StandardButtonText& b : standard_button_texts)
        if (b.button == button) return wide(b.text);
    return {};
}

// The box is made and its buttons placed before it first becomes active;
// there its buttons are renamed, once.
LRESULT CALLBACK name_buttons(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE && naming_hook) {
        HWND box = reinterpret_cast<HWND>(wparam);
        wchar_t kind[8] = {};
        GetClassNameW(box, kind, 8);
        if (std::wstring_view(kind) == L"#32770") {
            for (const StandardButtonText& b : standard_button_texts)
                if (HWND button = GetDlgItem(box, button_id(b.button))) SetWindowTextW(button, wide(b.text).c_str());
            // a box of OK alone may give its one button the number of Cancel, which Escape answers
            if ((box_type & MB_TYPEMASK) == MB_OK && !GetDlgItem(box, IDOK))
                if (HWND only = GetDlgItem(box, IDCANCEL)) SetWindowTextW(only, text_of(StandardButton::Ok).c_str());
            UnhookWindowsHookEx(naming_hook);
            naming_hook = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The box's loop is the system's: its keys are read there, as the form's are in its own loop.
LRESULT CALLBACK letter_keys(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION) read_letter_key_as_ukrainian(*reinterpret_cast<MSG*>(lparam));
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

int message_box(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
    box_type = type;
    naming_hook = SetWindowsHookExW(WH_CBT, name_buttons, nullptr, GetCurrentThreadId());
    HHOOK letters = SetWindowsHookExW(WH_GETMESSAGE, letter_keys, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, text.c_str(), title.c_str(), type);
    if (letters) UnhookWindowsHookEx(letters);
    if (naming_hook) UnhookWindowsHookEx(naming_hook);
    naming_hook = nullptr;
    return answer;
}

void BoxMessenger::show(const Message& message) {
    if (answerer_) {
        answerer_(message);
        return;
    }
    message_box(owner_, wide(message.text), wide(message.title), MB_OK);
}

Reply BoxMessenger::ask(const Message& question) {
    if (answerer_) {
        answerer_(question);
        return Reply::Yes;
    }
    // a slip is what the question is about: Enter takes the safe answer
    const UINT type = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    return message_box(owner_, wide(question.text), wide(question.title), type) == IDYES ? Reply::Yes : Reply::No;
}

}  // namespace tariff::win32
