#include "number_text/number_text.h"
#include "pay/raise.h"
#include "pay/sections.h"
#include "teacher/block_labels.h"
#include "teacher/categories.h"
#include "teacher/other_posts.h"

namespace tariff {

// Each filled row: the post's title, the rate it is paid at, the load and the
// pay. A post the table does not hold is written with its words as typed and
// paid nothing; the form asks about it before it writes.
OtherPostPays other_posts_section(const TeacherInput& teacher, const RateScale& scale, LineBlock& block) {
    OtherPostPays pays;
    const Category* category = category_of(teacher.category);
    const double category_rate = category ? text_to_num(scale.category_rates[category->grade]) : 0;
    const double first_box = text_to_num(scale.category_rates[0]);
    for (std::size_t r = 0; r < other_post_rows; ++r) {
        const OtherPostInput& row = teacher.other_posts[r];
        if (!row.filled()) continue;
        pays.held[r] = true;
        const std::string& words = block.copied(field(FieldKind::OtherPost, r), row.post);
        const std::string& load = block.copied(field(FieldKind::OtherPostLoad, r), row.load);
        const auto known = other_post_of(words);
        if (!known) {
            block.line(labels::other_post, words);
            block.line(labels::post_rate, num_to_text(0));
            block.line(labels::other_post_load, load);
            block.line(labels::pay, num_to_text(0));
            continue;
        }
        const OtherPost& post = other_posts[*known];
        const double rate = other_post_rate(post, category_rate, first_box, title_of(teacher.senior, teacher.methodist),
                                            raise_percent(scale));
        block.line(labels::other_post, post.title);
        block.line(labels::post_rate, num_to_text(rate));
        if (post.load == OtherPostLoad::Hours) {
            pays.pays[r] = other_post_pay_of_hours(text_to_num(load), rate, post.norm);
            block.line(std::string(labels::other_post_hours) + load + std::string(labels::other_post_norm) +
                       std::to_string(post.norm));
        } else {
            pays.pays[r] = rate * text_to_num(load);
            block.line(labels::other_post_share, load);
        }
        block.line(labels::pay, num_to_text(pays.pays[r]));
    }
    return pays;
}

}  // namespace tariff
