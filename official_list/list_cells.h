#pragma once

#include <array>
#include <string>
#include <vector>

#include "official_list/kopecks.h"
#include "official_list/list_teacher.h"

namespace tariff {

// What one row of the list shows of a teacher, each as the statement's block
// gives it: texts to print and the figures ("|"-free texts after their
// labels) a money or hours cell rounds and sums.
using Figures = std::vector<std::string>;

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
