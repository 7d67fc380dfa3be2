#pragma once

#include <string>
#include <vector>

namespace tariff {

struct Message {
    std::string title;
    std::string text;

    bool operator==(const Message&) const = default;
};

// "«Коваль Марія», «Гнатюк Степан»": names as a message lists them.
inline std::string quoted_names(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "«" : ", «") + n + "»";
    return text;
}

inline constexpr const char* error_title = "Помилка!";
inline constexpr const char* notice_title = "Повідомлення!";

enum class Reply { Yes, No };

// Shows a modal message with one OK button and returns when it is acknowledged.
class Messenger {
public:
    virtual ~Messenger() = default;
    virtual void show(const Message& message) = 0;
    // A question with «Так» and «Ні». Where no one can answer, it is shown
    // and taken as «Так», so the command goes on as it did before it asked.
    virtual Reply ask(const Message& question) {
        show(question);
        return Reply::Yes;
    }
};

}  // namespace tariff
