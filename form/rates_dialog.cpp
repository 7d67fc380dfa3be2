#include "form/rates_dialog.h"

namespace tariff {

namespace {

constexpr const char* bad_first_rank =
    "Розряди не заповнено: оклад першого розряду треба вписати в гривнях цифрами, копійки — після крапки "
    "(наприклад, 3470 чи 3470.50).";

std::string text_of(const DialogAnswer& answer, std::string_view key) {
    const AnswerValue* v = answer.find(key);
    const auto* text = v ? std::get_if<std::string>(v) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

std::string first_rank_shown(const std::string& form_date, std::span<const FirstRankFrom> table) {
    const auto iso = iso_of_form_date(form_date);
    if (!iso) return {};
    return first_rank_on(*iso, table).value_or(std::string());
}

DialogAnswer rates_shown(const std::string& form_date, std::span<const FirstRankFrom> table, const RateGrades& grades,
                         const std::string& pupils) {
    DialogAnswer shown;
    shown.set("date", form_date);
    shown.set("first_rank", first_rank_shown(form_date, table));
    shown.set("grades", std::vector<int>(grades.begin(), grades.end()));
    shown.set("pupils", pupils);
    return shown;
}

std::optional<int> director_grade_shown(const std::string& pupils) {
    const auto n = pupils_of(pupils);
    if (!n) return std::nullopt;
    return director_grades_for(*n).highest;
}

std::array<std::string, 6> rates_of(const std::string& first_rank, const RateGrades& grades) {
    std::array<std::string, 6> rates;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const auto salary = grid_salary(first_rank, grades[i]);
        rates[i] = salary ? std::to_string(*salary) : "—";
    }
    return rates;
}

std::variant<RatesChosen, Message> rates_chosen(const DialogAnswer& answer) {
    RatesChosen chosen;
    chosen.date = text_of(answer, "date");
    chosen.first_rank = text_of(answer, "first_rank");
    if (!iso_of_form_date(chosen.date))
        return Message{error_title, "Розряди не заповнено: дата «" + chosen.date +
                                        "» — не дата дд.мм.рррр (наприклад, 01.01.2026)."};
    if (chosen.first_rank.empty())
        return Message{error_title, "Розряди не заповнено: програма не знає окладу першого розряду на " + chosen.date +
                                        ". Впишіть його в гривнях."};
    const AnswerValue* v = answer.find("grades");
    const auto* grades = v ? std::get_if<std::vector<int>>(v) : nullptr;
    if (!grades || grades->size() != chosen.grades.size())
        return Message{error_title, "Розряди не заповнено: треба шість розрядів — для п'яти категорій і для посад."};
    for (std::size_t i = 0; i < chosen.grades.size(); ++i) {
        const int g = (*grades)[i];
        if (g < first_grade || g > last_grade)
            return Message{error_title, "Розряди не заповнено: розряду " + std::to_string(g) +
                                            " у тарифній сітці немає, її розряди — від 1 до 25."};
        chosen.grades[i] = g;
    }
    chosen.pupils = text_of(answer, "pupils");
    if (!chosen.pupils.empty()) {
        const auto grade = director_grade_shown(chosen.pupils);
        if (!grade)
            return Message{error_title, "Розряди не заповнено: кількість учнів «" + chosen.pupils +
                                            "» треба вписати цілим числом цифрами (наприклад, 420)."};
        chosen.grades.back() = *grade;
    }
    for (std::size_t i = 0; i < chosen.rates.size(); ++i) {
        const auto salary = grid_salary(chosen.first_rank, chosen.grades[i]);
        if (!salary) return Message{error_title, bad_first_rank};
        chosen.rates[i] = std::to_string(*salary);
    }
    if (!chosen.pupils.empty())
        chosen.deputies_rate = std::to_string(deputies_salary(*grid_salary(chosen.first_rank, chosen.grades.back())));
    return chosen;
}

std::string deputies_rate_shown(const std::string& first_rank, const std::string& pupils) {
    const auto grade = director_grade_shown(pupils);
    if (!grade) return "— (без кількості учнів)";
    const auto director = grid_salary(first_rank, *grade);
    return director ? std::to_string(deputies_salary(*director)) + " грн" : "—";
}

std::string form_date(int year, int month, int day) {
    const auto iso = iso_date(year, month, day);
    if (!iso) return {};
    return iso->substr(8, 2) + "." + iso->substr(5, 2) + "." + iso->substr(0, 4);
}

std::string rate_strip_caption(const RateGrades& grades) {
    const auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    constexpr int runs[] = {23, 20, 18, 17, 18, 19};
    std::string caption = "Тарифікаційні розряди: ";
    for (std::size_t i = 0; i < grades.size(); ++i)
        caption += (i == 0 ? std::string() : blanks(runs[i - 1])) + std::to_string(grades[i]);
    return caption + blanks(runs[5]) + "Доплата:" + blanks(15) + "%";
}

}  // namespace tariff
