#pragma once

#include "teacher/other_posts.h"

namespace tariff {

// The arithmetic of the rates that both the composer and the reader of a
// block need: the composer to pay by them, the reader to find again the rate
// a block was paid at from the figures it shows.

// Each raise is taken of the salary without any other raise, so a rate is
// raised by a share of itself alone.
inline double raise_of(double percent, double salary) { return percent / 100 * salary; }
inline double raised_rate(double percent, double rate) { return rate + raise_of(percent, rate); }

// A teacher's title raises her rate: «старший вчитель» by 10 %, «вчитель-
// методист» by 15 %. A methodist's title takes the senior one's place.
enum class Title : unsigned char { None, Senior, Methodist };

inline Title title_of(bool senior, bool methodist) {
    if (methodist) return Title::Methodist;
    return senior ? Title::Senior : Title::None;
}

// The title's supplement as a share of the rate, and the rate's factor with it.
inline double title_share(Title title) { return title == Title::Methodist ? 0.15 : 0.1; }
inline double title_factor(Title title) { return title == Title::Methodist ? 1.15 : 1.1; }

// The rate every share of a teacher's pay is taken of. The title's supplement
// is taken of the salary without the raise, as the raise is of it without the
// supplement; without a raise the titled rate is one multiplication, not the
// rate plus its supplement.
inline double working_rate(double category_rate, Title title, double raise_percent) {
    const bool titled = title != Title::None;
    if (raise_percent == 0) return titled ? category_rate * title_factor(title) : category_rate;
    const double raised = category_rate + raise_of(raise_percent, category_rate);
    return titled ? raised + category_rate * title_share(title) : raised;
}

// The rate another post is paid at: of the category rate or of the first box
// of the strip, raised where the raise applies to the post, with the title's
// supplement only on a teacher's post.
inline double other_post_rate(const OtherPost& post, double category_rate, double first_box_rate, Title title,
                              double raise_percent) {
    const double rate = post.rate == OtherPostRate::Category ? category_rate : first_box_rate;
    return working_rate(rate, post.senior ? title : Title::None, post.raised ? raise_percent : 0);
}

// Another post: the product first, then the post's weekly norm, as club hours.
inline double other_post_pay_of_hours(double hours, double rate, int norm) { return hours * rate / norm; }

// Club hours: the product first, then the 18-hour week (lessons go the other
// way round, and the two can differ in the last digit).
inline double club_pay(double hours, double rate) { return hours * rate / 18; }

}  // namespace tariff
