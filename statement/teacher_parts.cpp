#include "statement/teacher_parts.h"

#include <algorithm>

namespace tariff::teacher_parts {

namespace {

struct Opening {
    std::string_view label;
    std::size_t part;
};

// The first labels of the parts but the other subject, in order: none starts
// another, so the one that starts a line is the greatest not above it.
constexpr auto openings = [] {
    std::array<Opening, part_count - 1> o{};
    std::size_t n = 0;
    for (std::size_t p = 0; p < part_count; ++p)
        if (p != other_part) o[n++] = {first_line(parts[p]).label, p};
    std::sort(o.begin(), o.end(), [](const Opening& a, const Opening& b) { return a.label < b.label; });
    return o;
}();

static_assert([] {
    for (const Opening& a : openings)
        for (const Opening& b : openings)
            if (a.part != b.part && b.label.starts_with(a.label)) return false;
    return true;
}());

}  // namespace

std::size_t opening_part(std::string_view line) {
    const auto* after = std::upper_bound(openings.begin(), openings.end(), line,
                                         [](std::string_view l, const Opening& o) { return l < o.label; });
    if (after == openings.begin()) return part_count;
    const Opening& o = *(after - 1);
    return line.starts_with(o.label) ? o.part : part_count;
}

bool like_table_subject(std::string_view after_lessons, std::size_t name_size) {
    const std::string_view name = after_lessons.substr(0, name_size);
    for (const Subject& subject : subjects) {
        bool same = true;
        for (std::size_t stage = 0; stage < 3 && same; ++stage) {
            const std::string_view label = subject.stage_labels[stage];
            const std::string_view ending = OtherSubjectLabels::stage_endings[stage];
            same = label.size() == labels::lessons.size() + name.size() + ending.size() &&
                   label.starts_with(labels::lessons) && label.substr(labels::lessons.size(), name.size()) == name &&
                   label.ends_with(ending);
        }
        if (same) return true;
    }
    return false;
}
}  // namespace tariff::teacher_parts
