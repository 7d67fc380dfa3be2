#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "commands/messages.h"

namespace tariff::win32 {

// MessageBoxW with its buttons named as the Qt window names them
// (frontend/message_buttons.h), whatever the language of the user's Windows;
// Enter, Escape and the buttons' letters keep their work.
int message_box(HWND owner, const std::wstring& text, const std::wstring& title, UINT type);

// The commands' messages as modal boxes over the form, with the title, the
// text and one OK button; or, while an answerer is set, the answerer, which
// takes the message in place of a person and acknowledges it by returning.
class BoxMessenger : public Messenger {
public:
    using Answerer = std::function<void(const Message&)>;

    void set_owner(HWND owner) { owner_ = owner; }
    void set_answerer(Answerer answerer) { answerer_ = std::move(answerer); }
    void show(const Message& message) override;
    // «Так» and «Ні», «Ні» the default; while an answerer is set it takes
    // the question as a message and the reply is «Так».
    Reply ask(const Message& question) override;

private:
    HWND owner_ = nullptr;
    Answerer answerer_;
};

}  // namespace tariff::win32
