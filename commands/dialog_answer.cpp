#include "commands/dialog_answer.h"

#include <algorithm>

namespace tariff {

const AnswerValue* DialogAnswer::find(std::string_view key) const {
    const auto found = std::ranges::find(fields, key, &AnswerField::key);
    return found == fields.end() ? nullptr : &found->value;
}

void DialogAnswer::set(std::string_view key, AnswerValue value) {
    const auto found = std::ranges::find(fields, key, &AnswerField::key);
    if (found != fields.end())
        found->value = std::move(value);
    else
        fields.push_back({std::string(key), std::move(value)});
}

}  // namespace tariff
