#pragma once

#include <windows.h>

#include <functional>

#include "commands/messages.h"

namespace tariff::win32 {

// The commands' messages as modal boxes over the form, with the title, the
// text and one OK button; or, while an answerer is set, the answerer, which
// takes the message in place of a person and acknowledges it by returning.
class BoxMessenger : public Messenger {
public:
    using Answerer = std::function<void(const Message&)>;

    void set_owner(HWND owner) { owner_ = owner; }
    void set_answerer(Answerer answerer) { answerer_ = std::move(answerer); }
    void show(const Message& message) override;

private:
    HWND owner_ = nullptr;
    Answerer answerer_;
};

}  // namespace tariff::win32
