#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/messages.h"

namespace tariff {

// The box a message names, as the commands name boxes: "«…» (Text24)".
std::optional<std::string_view> box_named_in(std::string_view text);

// Passes the commands' messages on to the window's and keeps what the focus
// after the command needs: the first box a message named, and whether an
// error was shown at all.
class MessageWatch : public Messenger {
public:
    explicit MessageWatch(Messenger& shown) : shown_(shown) {}
    void show(const Message& message) override;
    // A question names boxes, but the command, not the watch, decides where the focus goes.
    Reply ask(const Message& question) override { return shown_.ask(question); }

    const std::optional<std::string>& named_box() const { return box_; }
    bool error_shown() const { return error_; }
    void clear() {
        box_.reset();
        error_ = false;
    }

private:
    Messenger& shown_;
    std::optional<std::string> box_;
    bool error_ = false;
};

}  // namespace tariff
