#pragma once

#include <optional>
#include <string>

#include "number_text/number_text.h"
#include "teacher/teacher_input.h"

namespace tariff {

// A post of the grade-15 rate whose rate is empty or reads as 0: the block would
// pay the post nothing. The field is the box the post is paid at (a deputy's
// is the deputies' own rate while it is typed, else the director's), the
// words say what is wrong, for the operator's question before an add.
struct PostRateFinding {
    Field field;
    std::string words;

    bool operator==(const PostRateFinding&) const = default;
};

inline std::optional<PostRateFinding> empty_post_rate(const TeacherInput& teacher, const RateScale& scale) {
    if (!teacher.post || *teacher.post >= posts.size()) return std::nullopt;
    const Post& post = posts[*teacher.post];
    if (post.rate != PostRate::Grade15) return std::nullopt;
    const std::string& rate = grade15_rate_of(scale, post);
    if (text_to_num(rate) != 0) return std::nullopt;
    const bool own = post.deputy && !scale.deputies_rate.empty();
    const std::string what = rate.empty() ? "порожня" : "«" + rate + "» читається як 0";
    return PostRateFinding{
        field(own ? FieldKind::DeputiesRate : FieldKind::PostRate),
        "ставка посади «" + std::string(post.caption) + "» " + what + ", тож оклад посади буде 0 грн"};
}

}  // namespace tariff
