#include "replay/replay_answers.h"

namespace tariff {

void ReplayAnswers::expect(std::span<const ReplayAction> actions, std::size_t index) {
    const bool answered = index + 1 < actions.size() && (actions[index + 1].verb == ReplayVerb::Answer ||
                                                         actions[index + 1].verb == ReplayVerb::Reply);
    next_ = answered ? &actions[index + 1] : nullptr;
}

std::optional<DialogAnswer> ReplayAnswers::answer(std::string_view command, DialogAnswer shown) {
    // the reader tied each answer line to its menu line, so one for another dialog is none for this one
    if (!next_ || next_->verb != ReplayVerb::Answer || next_->control != command) return std::nullopt;
    for (const AnswerField& f : next_->answer.fields) shown.set(f.key, f.value);
    shown.button = next_->answer.button;
    next_ = nullptr;
    return shown;
}

std::optional<Reply> ReplayAnswers::reply() {
    if (!next_ || next_->verb != ReplayVerb::Reply) return std::nullopt;
    const Reply r = next_->reply;
    next_ = nullptr;
    return r;
}

}  // namespace tariff
