#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tariff {

// How another post of a person is paid: by the hours a week she works on it
// against the post's weekly norm, or by the share of a rate she holds.
enum class OtherPostLoad : std::uint8_t { Hours, Share };

// The rate another post is paid at: the person's category rate (the
// category box names it, as for her lessons), or, for a post without
// categories, the rate of the first box of the rate strip (`Text110`).
enum class OtherPostRate : std::uint8_t { Category, FirstBox };

// One post a person may hold besides her lessons and her administrative post.
struct OtherPost {
    std::string_view words;  // as the operator types it and the list offers it
    std::string_view title;  // as the block and the list print it
    OtherPostLoad load;
    int norm;  // hours a week one rate pays; 0 for a post paid by a share
    OtherPostRate rate;
    bool raised;  // the raise of pedagogical salaries applies
    bool senior;  // a teacher's title raises its rate: a teacher's post
};

// The posts, in the order the form's list offers them.
// clang-format off
inline constexpr std::array other_posts{
    OtherPost{"Вихователь ГПД", "вихователь групи продовженого дня", OtherPostLoad::Hours, 30,
              OtherPostRate::Category, true, false},
    OtherPost{"Практичний психолог", "практичний психолог", OtherPostLoad::Share, 0,
              OtherPostRate::Category, true, false},
    OtherPost{"Соціальний педагог", "соціальний педагог", OtherPostLoad::Share, 0,
              OtherPostRate::Category, true, false},
    OtherPost{"Асистент вчителя", "асистент вчителя", OtherPostLoad::Share, 0,
              OtherPostRate::Category, true, false},
    OtherPost{"Вчитель-логопед", "вчитель-логопед", OtherPostLoad::Hours, 20,
              OtherPostRate::Category, true, true},
    OtherPost{"Вчитель-дефектолог", "вчитель-дефектолог", OtherPostLoad::Hours, 20,
              OtherPostRate::Category, true, true},
    OtherPost{"Керівник гуртка", "керівник гуртка", OtherPostLoad::Hours, 18,
              OtherPostRate::Category, true, false},
    OtherPost{"Бібліотекар", "бібліотекар", OtherPostLoad::Share, 0,
              OtherPostRate::FirstBox, false, false},
};
// clang-format on

// A person holds at most this many other posts: the form's two rows.
inline constexpr std::size_t other_post_rows = 2;

static_assert(
    [] {
        for (std::size_t a = 0; a < other_posts.size(); ++a) {
            if ((other_posts[a].load == OtherPostLoad::Hours) != (other_posts[a].norm > 0)) return false;
            // the rate line of a post paid at the first box gives that box back
            if (other_posts[a].rate == OtherPostRate::FirstBox && (other_posts[a].raised || other_posts[a].senior))
                return false;
            for (std::size_t b = 0; b < other_posts.size(); ++b)
                if (a != b &&
                    (other_posts[a].words == other_posts[b].words || other_posts[a].title == other_posts[b].title))
                    return false;
        }
        return true;
    }(),
    "each post has words and a title of its own, a norm exactly when it is paid by hours, and one paid "
    "at the first box neither raised nor senior");

// The post the typed words name, compared exactly as the category is.
constexpr std::optional<std::size_t> other_post_of(std::string_view words) {
    for (std::size_t p = 0; p < other_posts.size(); ++p)
        if (other_posts[p].words == words) return p;
    return std::nullopt;
}

// The post a block's printed title names.
constexpr std::optional<std::size_t> other_post_titled(std::string_view title) {
    for (std::size_t p = 0; p < other_posts.size(); ++p)
        if (other_posts[p].title == title) return p;
    return std::nullopt;
}

}  // namespace tariff
