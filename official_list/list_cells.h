#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <forward_list>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "official_list/kopecks.h"
#include "official_list/list_teacher.h"

namespace tariff {

// What one row of the list shows of a teacher, each as the statement's block
// gives it: texts to print and the figures ("|"-free texts after their
// labels) a money or hours cell rounds and sums. The figures of a cell are
// views of the teacher's texts, which must outlive them, or of texts made for
// the cell (hours as the pay rules read them), which they hold; a row's
// cells are summed without copying a text.
class Figures {
public:
    // the most figures a cell sums: the notebook checking of every stage of
    // every subject that has it, and the primary classes'
    static constexpr std::size_t most = std::max({checking_subject_count * 3 + 1, subject_count + 2, other_post_rows});

    Figures() = default;
    Figures(std::initializer_list<std::string_view> texts) {
        for (const std::string_view t : texts) push_back(t);
    }
    // a move keeps the made texts where they are, so the views stay good
    Figures(Figures&&) noexcept = default;
    Figures& operator=(Figures&&) noexcept = default;
    Figures(const Figures&) = delete;
    Figures& operator=(const Figures&) = delete;

    // A text of the teacher's.
    void push_back(std::string_view text) { texts_[size_++] = text; }
    // A text made for the cell, held as long as the figures.
    void push_made(std::string text) { push_back(made_.emplace_front(std::move(text))); }

    const std::string_view* begin() const { return texts_.data(); }
    const std::string_view* end() const { return texts_.data() + size_; }

private:
    std::array<std::string_view, most> texts_{};
    std::size_t size_ = 0;
    std::forward_list<std::string> made_;  // stays where it is as more are made
};

// "Директор", "вчитель", "Директор, вчитель": the post, and the teacher's
// title when the teacher has lessons or holds no post.
std::string post_text(const ListTeacher& t);
// "12 р. 3 міс." as typed.
std::string service_text(const ListTeacher& t);
// "І категорія, старший вчитель".
std::string category_text(const ListTeacher& t);
// The grade of the box the category takes and, for a post paid at the posts'
// rate, that box's grade after it: "13", "14, 15", "15"; empty for a
// category no box pays and no such post.
std::string grade_text(const ListTeacher& t, const RateGrades& grades);
// "Математика 18; Фізика 4": each subject taught with its hours a week over
// the three stages.
std::string subjects_text(const ListTeacher& t);

// The hours of one stage over every subject taught, as the block copies them.
Figures stage_hours(const ListTeacher& t, std::size_t stage);
// The lesson pay of one stage over every subject, the primary classes in the first.
Figures stage_pay(const ListTeacher& t, std::size_t stage);
Figures checking_pay(const ListTeacher& t);

// The post's share of a rate, its percentage ÷ 100 in hundredths (25 % is
// 25); 0 without a post; none when the percentage does not fit.
std::optional<Hundredths> post_share(const ListTeacher& t);

// The raise of a post paid of its own rate, in kopecks a month: its raised
// rate less its rate, each rounded to kopecks, in the post's share, rounded
// half up; 0 for a post without one (one paid of the working rate has the
// raise in that rate already). None when a figure is not a number or the
// raise does not fit.
std::optional<Hundredths> post_raise(const ListTeacher& t);

// "вихователь групи продовженого дня, 10 год.; практичний психолог, 0,5 ст.":
// each other post with its load as the block copies it.
std::string other_posts_text(const ListTeacher& t);
// The pay of each other post.
Figures other_post_pay(const ListTeacher& t);
// The rates the other posts make, in hundredths: a share as typed, hours ÷
// the post's weekly norm rounded half up; a post the table does not hold makes none.
Hundredths other_post_rates(const ListTeacher& t);

// Hours a week ÷ 18 in hundredths, rounded half up: the rates they make.
Hundredths rates_of_hours(Hundredths hours);

}  // namespace tariff
