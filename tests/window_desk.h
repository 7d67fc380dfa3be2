#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/form_window.h"
#include "commands/messages.h"
#include "tests/steps.h"
#include "tests/support.h"

namespace tariff::testing {

// A caption as it shows: a mnemonic's "&" gone, a doubled one single.
QString shown_caption(QString caption);

// Takes the window's messages in place of the boxes while it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    std::vector<Message> shown;
};

// What a person sees of one control's widget.
struct Look {
    std::string text;
    bool checked, visible, enabled;

    bool operator==(const Look&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Look& look);

// A shown window over a fresh data folder, driven by the mouse and the keyboard.
struct WindowDesk {
    TempFolder folder;
    MessageRecorder messages;
    FormWindow window{folder.path()};

    WindowDesk();
    QWidget* widget(std::string_view name) const;
    Look look(std::string_view name) const;
    // A left click where a person would aim: a box's or option's mark, a button's middle.
    void click(std::string_view name);
    // Clicks into a text box or Combo1, selects all and types the text key by key.
    void type(std::string_view name, const QString& text);
    // Plays an operator's steps with the mouse and the keyboard.
    void play(const std::vector<Step>& steps);
    std::string file(std::string_view school = "ЗОШ І - ІІІ ст. смт Зорелуг") const {
        return school_file(folder.path(), school);
    }
};

}  // namespace tariff::testing
