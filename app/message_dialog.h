#pragma once

#include <functional>

#include "commands/messages.h"

class QWidget;

namespace tariff {

// Every message of the window passes here: a modal box with its title, its
// text and one OK button; or, while an answerer is set, the answerer, which
// takes the message in place of a person and acknowledges it by returning.
class MessageDialog {
public:
    using Answerer = std::function<void(const Message&)>;

    static void show(QWidget* parent, const Message& message);
    // A question with «Так» and «Ні», «Ні» the default; while an answerer is
    // set it takes the question as a message and the reply is «Так».
    static Reply ask(QWidget* parent, const Message& question);
    // An empty answerer brings the boxes back.
    static void set_answerer(Answerer answerer);
};

// The commands' messenger for a window.
class DialogMessenger : public Messenger {
public:
    explicit DialogMessenger(QWidget* parent) : parent_(parent) {}
    void show(const Message& message) override { MessageDialog::show(parent_, message); }
    Reply ask(const Message& question) override { return MessageDialog::ask(parent_, question); }

private:
    QWidget* parent_;
};

}  // namespace tariff
