#pragma once

#include <string>
#include <vector>

#include "commands/messages.h"

namespace tariff {

// What a window tells as it opens: each damaged line of the settings files, once.
std::vector<Message> start_messages(const std::vector<std::string>& settings_problems);

}  // namespace tariff
