// "Файл → Розряди за тарифною сіткою…": the rate boxes filled from the grid.
#include <algorithm>

#include "encoding/path_text.h"
#include "form/form_commands.h"
#include "form/rates_dialog.h"
#include "settings/grid_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_paths.h"

namespace tariff {

namespace {

constexpr std::array<std::string_view, 6> rate_boxes{"Text110", "Text111", "Text112", "Text113", "Text114", "Text115"};

std::string chosen_text(const RatesChosen& c) {
    std::string text =
        "Розряди заповнено за тарифною сіткою на " + c.date + " (оклад першого розряду " + c.first_rank + " грн):";
    for (std::size_t i = 0; i < c.rates.size(); ++i)
        text += (i == 0 ? " розряд " : ", ") + std::to_string(c.grades[i]) + " — " + c.rates[i];
    text += ". Поле першого розряду (Text110) — це й ставка гурткової роботи без «гурткова освіта».";
    if (!c.pupils.empty()) {
        const DirectorGrades& range = director_grades_for(*pupils_of(c.pupils));
        const auto at = static_cast<std::size_t>(&range - director_grades.data());
        const std::string from = at == 0 ? std::string() : std::to_string(director_grades[at - 1].most_pupils + 1);
        std::string size = "понад " + std::to_string(director_grades[director_grades.size() - 2].most_pupils);
        if (range.most_pupils != 0)
            size = (from.empty() ? "" : "від " + from + " ") + "до " + std::to_string(range.most_pupils);
        text += " Директорові школи на " + c.pupils + " учнів (" + size + " учнів — розряди " +
                std::to_string(range.lowest) + "–" + std::to_string(range.highest) + ") — найвищий, " +
                std::to_string(c.grades.back()) + ": Text115 — " + c.rates.back() + "; заступникам — на " +
                std::to_string(deputies_below) + " % нижче, Text123 — " + c.deputies_rate + " (можна на " +
                std::to_string(deputies_below_least) + "–" + std::to_string(deputies_below_most) +
                " %, як установить директор).";
    }
    return text + " Вчителів, уже записаних у файл, перераховує «Правка → Перерахувати список за розрядами форми».";
}

std::string kept_pupils(const std::filesystem::path& settings_file) {
    if (settings_file.empty()) return {};
    return read_settings(settings_file).settings.value(pupils_key).value_or(std::string());
}

}  // namespace

std::vector<FirstRankFrom> Commands::first_rank_table() const {
    const SettingsRead machine = read_settings(machine_settings_path());
    const SettingsRead user = settings_file_.empty() ? SettingsRead{} : read_settings(settings_file_);
    return tariff::first_rank_table({&machine.settings, &user.settings});
}

RateGrades Commands::rate_grades() const {
    if (settings_file_.empty()) return default_rate_grades;
    SettingsProblems told_at_start;
    return kept_grades(read_settings(settings_file_).settings, {}, told_at_start).value_or(default_rate_grades);
}

void Commands::note_rates(const std::string& today) {
    rates_note_.clear();
    const std::string first = first_rank_shown(today, first_rank_table());
    if (first.empty()) return;
    const std::array<std::string, 6> grid = rates_of(first, rate_grades());
    const RateScale built_in;
    std::array<std::string, 6> shown;
    std::ranges::copy(built_in.category_rates, shown.begin());
    shown.back() = built_in.post_rate;
    if (grid == shown) return;
    rates_note_ = "Розряди форми — вбудовані (" + shown.front() + " … " + shown.back() + " грн), а тарифна сітка на " +
                  today + " дає інші (" + grid.front() + " … " + grid.back() +
                  " грн): щоб оплатити вчителів за нею, виберіть «Файл → Розряди за тарифною сіткою…».";
    if (status_.empty()) status_ = rates_note_;
}

bool Commands::strip_built_in() const {
    const RateScale now = values().scale, built_in;
    return now.category_rates == built_in.category_rates && now.post_rate == built_in.post_rate;
}

void Commands::choose_rates(DialogAnswerer& answerer, const std::string& today) {
    const std::vector<FirstRankFrom> table = first_rank_table();
    const RateGrades kept = rate_grades();
    const std::string pupils = kept_pupils(settings_file_);
    DialogAnswer shown = rates_shown(today, table, kept, pupils);
    // the amount the dialog shows is the table's for the date it holds, unless typed
    shown.fields.erase(std::ranges::find(shown.fields, std::string("first_rank"), &AnswerField::key));
    auto answer = answerer.answer(rates_command, shown);
    if (!answer || answer->button == DialogButton::Cancel) return;
    if (!answer->find("first_rank")) {
        const auto* date = std::get_if<std::string>(answer->find("date"));
        answer->set("first_rank", first_rank_shown(date ? *date : std::string(), table));
    }
    const auto read = rates_chosen(*answer);
    if (const auto* refusal = std::get_if<Message>(&read)) {
        out_.messenger.show(*refusal);
        return;
    }
    const RatesChosen& chosen = std::get<RatesChosen>(read);
    for (std::size_t i = 0; i < rate_boxes.size(); ++i) form_.set_text(rate_boxes[i], chosen.rates[i]);
    if (!chosen.pupils.empty()) form_.set_text("Text123", chosen.deputies_rate);
    std::string text = chosen_text(chosen);
    if (chosen.grades != kept || chosen.pupils != pupils) {
        if (settings_file_.empty()) {
            text +=
                " Розряди полів не запам'ятовано: цей запуск не має файлу налаштувань (відтворення без --settings).";
        } else {
            SettingsRead settings = read_settings(settings_file_);
            settings.settings.set(grades_key, grades_text(chosen.grades));
            if (chosen.pupils.empty())
                settings.settings.erase(pupils_key);
            else
                settings.settings.set(pupils_key, chosen.pupils);
            if (const auto failure = write_settings(settings_file_, settings.settings))
                text += " " + *failure + " Розряди полів не запам'ятовано.";
        }
    }
    form_.set_text("Label8", rate_strip_caption(chosen.grades));
    watch_.clear();
    out_.messenger.show({notice_title, text});
    done("Розряди заповнено за тарифною сіткою на " + chosen.date + " (оклад першого розряду " + chosen.first_rank +
             " грн).",
         "");
}

}  // namespace tariff
