#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "commands/dialog_answer.h"
#include "replay/replay_reader.h"

namespace tariff {

// A replay's answer lines, each answering the dialog that the menu line
// before it opens. A dialog without one is not answered.
class ReplayAnswers : public DialogAnswerer {
public:
    // Before the action `index` of `actions` runs: the answer line after it, if one follows.
    void expect(std::span<const ReplayAction> actions, std::size_t index);
    std::optional<DialogAnswer> answer(std::string_view command, DialogAnswer shown) override;
    std::optional<Reply> reply() override;
    // After the action: an answer line to a question that was never asked, or nullptr.
    const ReplayAction* unasked() const { return next_ && next_->verb == ReplayVerb::Reply ? next_ : nullptr; }

private:
    const ReplayAction* next_ = nullptr;
};

}  // namespace tariff
