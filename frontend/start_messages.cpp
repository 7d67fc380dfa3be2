#include "frontend/start_messages.h"

namespace tariff {

std::vector<Message> start_messages(const std::vector<std::string>& settings_problems) {
    std::vector<Message> messages;
    for (const std::string& problem : settings_problems) messages.push_back({notice_title, problem});
    return messages;
}

}  // namespace tariff
