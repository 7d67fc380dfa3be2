#include <array>
#include <string_view>

#include "number_text/number_text.h"
#include "pay/sections.h"

namespace tariff {

namespace {

// The amount a post's percentage is taken of.
enum class PostRate {
    Grade15,  // Text115 of the rate scale, whatever the teacher's category
    Working,  // the teacher's own working rate, senior raise included
};

struct Post {
    std::string_view option;
    std::string_view title;
    PostRate rate;
};

constexpr std::array<Post, 5> posts{{
    {"Option1", "Посада: директор", PostRate::Grade15},
    {"Option2", "Посада: ЗНВР", PostRate::Grade15},
    {"Option3", "Посада: ЗВР", PostRate::Grade15},
    {"Option4", "Посада: педагог-організатор", PostRate::Working},
    {"Option5", "Посада: психолог", PostRate::Working},
}};

}  // namespace

// Only the options count, not Check1: a post left chosen after Check1 is
// unticked is still paid.
double post_section(const Form& form, double working_rate, LineBlock& block) {
    double salary = 0;
    for (const Post& post : posts) {
        if (!form.ticked(post.option)) continue;
        block.line(std::string(post.title));

        double post_rate = working_rate;
        if (post.rate == PostRate::Grade15) {
            const std::string& grade15 = block.copied("Text115", form.text("Text115"));
            post_rate = text_to_num(grade15);
            block.line("Ставка: " + grade15);
        } else {
            block.line("Ставка: " + num_to_text(working_rate));
        }

        const std::string& percent = block.copied("Text9", form.text("Text9"));
        salary = post_rate / 100 * text_to_num(percent);
        block.line("Оклад: " + percent + "% =" + num_to_text(salary));
    }
    return salary;
}

}  // namespace tariff
