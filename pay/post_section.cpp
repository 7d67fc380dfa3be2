#include "number_text/number_text.h"
#include "pay/raise.h"
#include "pay/sections.h"
#include "teacher/block_labels.h"
#include "teacher/posts.h"

namespace tariff {

// Only the chosen post counts, not the administration tick: a post left
// chosen after the tick is taken off is still paid.
double post_section(const TeacherInput& teacher, const RateScale& scale, double working_rate, LineBlock& block) {
    if (!teacher.post || *teacher.post >= posts.size()) return 0;
    const Post& post = posts[*teacher.post];
    block.line(std::string(post.title));

    double post_rate = working_rate;
    if (post.rate == PostRate::Grade15) {
        const bool own_rate = &grade15_rate_of(scale, post) == &scale.deputies_rate;
        const std::string& grade15 =
            block.copied(field(own_rate ? FieldKind::DeputiesRate : FieldKind::PostRate), grade15_rate_of(scale, post));
        post_rate = text_to_num(grade15);
        block.line(labels::post_rate, grade15);
        // a post paid of its own rate gets the raise of that rate; one paid of the working rate has it already
        if (const double percent = raise_percent(scale); percent > 0) {
            post_rate = raised_rate(percent, post_rate);
            block.line(labels::raised_post_rate, num_to_text(post_rate));
        }
    } else {
        block.line(labels::post_rate, num_to_text(working_rate));
    }

    const std::string& percent = block.copied(field(FieldKind::PostPercent), teacher.post_percent);
    const double salary = post_rate / 100 * text_to_num(percent);
    block.line(std::string(labels::post_salary) + percent + std::string(labels::post_salary_equals) +
               num_to_text(salary));
    return salary;
}

}  // namespace tariff
