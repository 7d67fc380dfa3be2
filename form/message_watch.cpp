#include "form/message_watch.h"

#include "form/control_table.h"

namespace tariff {

std::optional<std::string_view> box_named_in(std::string_view text) {
    constexpr std::string_view opening = "» (";
    for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
        const std::size_t start = at + opening.size();
        const std::size_t end = text.find(')', start);
        if (end == std::string_view::npos) break;
        const std::string_view name = text.substr(start, end - start);
        if (const auto index = control_index(name)) return controls()[*index].name;
    }
    return std::nullopt;
}

void MessageWatch::show(const Message& message) {
    if (!box_)
        if (const auto box = box_named_in(message.text)) box_ = std::string(*box);
    error_ = error_ || message.title == error_title;
    shown_.show(message);
}

}  // namespace tariff
