#pragma once

#include <string>

namespace tariff {

struct Message {
    std::string title;
    std::string text;

    bool operator==(const Message&) const = default;
};

inline constexpr const char* error_title = "Помилка!";
inline constexpr const char* notice_title = "Повідомлення!";

// Shows a modal message with one OK button and returns when it is acknowledged.
class Messenger {
public:
    virtual ~Messenger() = default;
    virtual void show(const Message& message) = 0;
};

}  // namespace tariff
