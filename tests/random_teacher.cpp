#include "tests/random_teacher.h"
#include "tests/duty_names.h"

#include <array>
#include <string>
#include <string_view>

namespace tariff::testing {

namespace {

// Texts of boxes that a block copies: numbers in the forms the number text
// reads, and texts that look like the labels around them.
constexpr std::array<std::string_view, 30> typed{
    "",
    "5",
    "18",
    "4.5",
    "-3",
    ".5",
    "20%",
    "4,5",
    "1e3",
    " 7 ",
    " ",
    "% =",
    ": ",
    "Оплата:  5",
    "-----------",
    "Вчитель: Х",
    "Тарифікація Ш",
    "Сума всіх ставок:  0",
    "Уроки історії в І ст.:   ",
    " в І ст.:   ",
    " в ІІ ст.:  ",
    "історії",
    "Престиж: 20%",
    "\t",
    "Іваненко І. І.",
    "1.2.3",
    " років ",
    " місяців ",
    " днів",
    "Кабінет: 5%",
};

// Pieces of random texts: more of the same, put together.
constexpr std::array<std::string_view, 14> pieces{"а", "І", "I", "1",       "9",         ".",     " ",
                                                  ":", "%", "=", " років ", " місяців ", " днів", " в ІIІ ст.: "};

constexpr std::array<std::string_view, 8> category_texts{
    "спеціаліст(1)", "спеціаліст(2)", "ІІ категорія", "І категорія", "Вища категорія", "вища категорія", "",
    "І категорія "};

constexpr std::array<std::string_view, 9> rates{"1397", "1474", "1551", "1678", "0", "", "1 551", "абв", "2000.5"};
constexpr std::array<std::string_view, 6> post_rates{"2062", "", "2 062", "абв", "2100", " 2062 "};
// the deputies' own rate: mostly none, then the director's, one of the post rates or one of their own
constexpr std::array<std::string_view, 7> deputies_rates{"", "", "", "2062", "1960", " 1960", "абв"};
constexpr std::array<std::string_view, 6> percents{"20", "", "25", "20%", "-5", ": "};
// a raise reads as none at 0 or less
constexpr std::array<std::string_view, 9> raises{"40", "12.5", "40%", " 40", "5%: ", "1e1", "0", "-5", ""};

// Posts of the other rows: the table's words, a title typed as words, words
// the table does not hold, and loads that look like the lines around them.
constexpr std::array<std::string_view, 8> other_post_words{
    "Вихователь ГПД", "Практичний психолог", "Бібліотекар", "Вчитель-логопед", "бібліотекар", "вихователь ГПД", "",
    "Інша посада: Х"};
constexpr std::array<std::string_view, 8> other_post_loads{"0.5", "1,5", "10", " з 30", " з 20", "Оплата:  5", "", "2"};

class Typist {
public:
    explicit Typist(std::mt19937& random) : random_(random) {}

    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <std::size_t N>
    std::string one_of(const std::array<std::string_view, N>& texts) {
        return std::string(texts[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)]);
    }
    std::string text() {
        if (chance(0.6)) return one_of(typed);
        std::string t;
        for (int n = std::uniform_int_distribution<int>(0, 6)(random_); n > 0; --n) t += one_of(pieces);
        return t;
    }
    std::string hours() {
        return chance(0.5) ? std::to_string(std::uniform_int_distribution<int>(0, 30)(random_)) : text();
    }
    StageTexts stages() { return {hours(), hours(), hours()}; }
    DutyInput duty() { return {chance(0.3), hours()}; }

private:
    std::mt19937& random_;
};

}  // namespace

RandomTeacher random_teacher(std::mt19937& random) {
    Typist t(random);
    RandomTeacher r;
    TeacherInput& in = r.input;
    in.name = t.chance(0.5) ? "Іваненко Іван Іванович" : t.text();
    if (in.name.empty()) in.name = "Ш";
    for (std::string& s : in.service_date)
        s = t.chance(0.7) ? std::to_string(std::uniform_int_distribution<int>(1, 28)(random)) : t.text();
    for (std::string& s : in.service) s = t.hours();
    in.category = t.chance(0.8) ? t.one_of(category_texts) : t.text();
    in.senior = t.chance(0.4);
    in.class_teacher = t.chance(0.3);
    in.administration = t.chance(0.4);
    if (t.chance(0.4)) in.post = std::uniform_int_distribution<std::size_t>(0, 4)(random);
    in.post_percent = t.hours();
    for (SubjectInput& s : in.subjects) s = {t.chance(0.2), t.stages(), t.stages()};
    in.other = {t.chance(0.3), t.text(), t.stages(), t.stages()};
    in.primary_classes = t.chance(0.3);
    in.primary_hours = t.hours();
    in.duties[club] = t.duty();
    in.club_at_working_rate = t.chance(0.5);
    in.duties[sports] = t.duty();
    in.duties[cabinet] = t.duty();
    in.duties[additional] = t.duty();
    // boxes without ticks and ticks without boxes: the other half of each is
    // what the form never sets, and the block never shows
    in.duties[inclusive] = {t.chance(0.2), t.chance(0.3) ? t.hours() : ""};
    in.duties[certified] = {t.chance(0.3), t.chance(0.2) ? t.hours() : ""};
    in.duties[monthly] = {t.chance(0.2), t.chance(0.3) ? (t.chance(0.5) ? "2600" : t.hours()) : ""};
    in.methodist = t.chance(0.2);
    if (t.chance(0.4))
        in.class_pupils = t.chance(0.5) ? std::to_string(std::uniform_int_distribution<int>(0, 30)(random)) : t.text();
    for (std::string& rate : r.scale.category_rates) rate = t.one_of(rates);
    r.scale.post_rate = t.one_of(post_rates);
    r.scale.prestige_percent = t.chance(0.5) ? t.one_of(percents) : t.text();
    if (t.chance(0.5)) r.scale.raise_percent = t.one_of(raises);
    r.scale.deputies_rate = t.one_of(deputies_rates);
    // the other posts come of a generator of their own, far ahead of this one,
    // so that every other box of every teacher is drawn as it always was
    std::mt19937 ahead = random;
    ahead.discard(100000);
    Typist rows(ahead);
    for (OtherPostInput& row : in.other_posts)
        if (rows.chance(0.3))
            row = {rows.chance(0.8) ? rows.one_of(other_post_words) : rows.text(),
                   rows.chance(0.5) ? rows.one_of(other_post_loads) : rows.hours()};
    return r;
}

}  // namespace tariff::testing
