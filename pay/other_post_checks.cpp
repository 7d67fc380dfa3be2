#include "pay/other_post_checks.h"

#include "number_text/number_text.h"
#include "teacher/categories.h"
#include "teacher/field_words.h"
#include "teacher/other_posts.h"

namespace tariff {

namespace {

// The box of the rate strip a post is paid at, or none for a category the
// form does not know (the category's own finding says so).
std::optional<std::size_t> rate_box(const OtherPost& post, const TeacherInput& teacher) {
    if (post.rate == OtherPostRate::FirstBox) return 0;
    const Category* category = category_of(teacher.category);
    if (!category) return std::nullopt;
    return category->grade;
}

std::optional<OtherPostFinding> finding(const TeacherInput& teacher, const RateScale& scale, std::size_t r) {
    const OtherPostInput& row = teacher.other_posts[r];
    const std::string number = std::to_string(r + 1);
    const auto known = other_post_of(row.post);
    if (!known) {
        if (row.post.empty())
            return OtherPostFinding{field(FieldKind::OtherPost, r), "для навантаження «" + row.load +
                                                                        "» в рядку інших посад " + number +
                                                                        " не вибрано посаду: його не оплачено"};
        return OtherPostFinding{field(FieldKind::OtherPost, r),
                                "посади «" + row.post +
                                    "» немає в переліку посад: її не оплачено; виберіть посаду зі "
                                    "списку"};
    }
    const OtherPost& post = other_posts[*known];
    const double load = text_to_num(row.load);
    const Field load_box = field(FieldKind::OtherPostLoad, r);
    if (post.load == OtherPostLoad::Share && load > 1)
        return OtherPostFinding{load_box, "частка ставки посади «" + std::string(post.words) + "» — «" + row.load +
                                              "», більше за одну ставку"};
    if (post.load == OtherPostLoad::Hours && load > other_post_most_hours)
        return OtherPostFinding{
            load_box, "годин на тиждень посади «" + std::string(post.words) + "» — «" + row.load + "», більше за 40"};
    if (const auto box = rate_box(post, teacher); box && scale.category_rates[*box].empty())
        return OtherPostFinding{field(FieldKind::CategoryRate, *box),
                                "поле «" + field_words(field(FieldKind::CategoryRate, *box)) +
                                    "», за яким оплачено посаду «" + std::string(post.words) +
                                    "», порожнє: її оплачено нулем"};
    return std::nullopt;
}

}  // namespace

std::vector<OtherPostFinding> other_post_findings(const TeacherInput& teacher, const RateScale& scale) {
    std::vector<OtherPostFinding> found;
    for (std::size_t r = 0; r < other_post_rows; ++r)
        if (teacher.other_posts[r].filled())
            if (auto f = finding(teacher, scale, r)) found.push_back(std::move(*f));
    return found;
}

}  // namespace tariff
