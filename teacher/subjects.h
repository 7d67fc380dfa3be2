#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tariff {

// A subject's notebook checking at one stage: the line's label (the hours
// follow it) and the share of the lesson pay paid for it.
struct CheckingStage {
    std::string_view label;
    double coefficient;
};

// One subject of the lesson table, in the order its lines stand in a teacher
// block: the caption the form and the spreadsheet show, and its line labels.
struct Subject {
    std::string_view caption;
    std::array<std::string_view, 3> stage_labels;          // stages I, II, III
    std::optional<std::array<CheckingStage, 3>> checking;  // none: no notebook checking
};

// Stage III labels of the lessons carry a Latin I between two Cyrillic І;
// the checking labels are all Cyrillic. Both are kept exactly as they stand.
// clang-format off
inline constexpr std::array subjects{
    Subject{"Укр. мова і літ.",
     {"Уроки укр. мови і літ. в І ст.:   ",
      "Уроки укр. мови і літ. в ІІ ст.:  ",
      "Уроки укр. мови і літ. в ІIІ ст.: "},
     {{{{"Перевірка зошитів уроків укр. мови і літ. в І ст.:  ", 0.15},
       {"Перевірка зошитів уроків укр. мови і літ. в ІІ ст.:  ", 0.2},
       {"Перевірка зошитів уроків укр. мови і літ. в ІІІ ст.: ", 0.2}}}}},
    Subject{"Світова літ.",
     {"Уроки світової літ. в І ст.:   ",
      "Уроки світової літ. в ІІ ст.:  ",
      "Уроки світової літ. в ІIІ ст.: "},
     {{{{"Перевірка зошитів уроків світової літ. в І ст.:  ", 0.15},
       {"Перевірка зошитів уроків світової літ. в ІІ ст.:  ", 0.2},
       {"Перевірка зошитів уроків світової літ. в ІІІ ст.: ", 0.2}}}}},
    Subject{"Анг. мова",
     {"Уроки анг. мови в І ст.:   ",
      "Уроки анг. мови в ІІ ст.:  ",
      "Уроки анг. мови в ІIІ ст.: "},
     {{{{"Перевірка зошитів уроків анг. мови в І ст.:  ", 0.15},
       {"Перевірка зошитів уроків анг. мови і літ. в ІІ ст.:  ", 0.1},
       {"Перевірка зошитів уроків анг. мови в ІІІ ст.: ", 0.1}}}}},
    Subject{"Математика",
     {"Уроки математики в І ст.:   ",
      "Уроки математики в ІІ ст.:  ",
      "Уроки математики в ІIІ ст.: "},
     {{{{"Перевірка зошитів математики в І ст.:  ", 0.15},
       {"Перевірка зошитів уроків математики в ІІ ст.:  ", 0.15},
       {"Перевірка зошитів уроків математики в ІІІ ст.: ", 0.15}}}}},
    Subject{"Історія",
     {"Уроки історії в І ст.:   ",
      "Уроки історії в ІІ ст.:  ",
      "Уроки історії в ІIІ ст.: "}, {}},
    Subject{"Географія",
     {"Уроки географії в І ст.:   ",
      "Уроки географії в ІІ ст.:  ",
      "Уроки географії в ІIІ ст.: "}, {}},
    Subject{"Біологія",
     {"Уроки біології в І ст.:   ",
      "Уроки біології в ІІ ст.:  ",
      "Уроки біології в ІIІ ст.: "}, {}},
    Subject{"Фізика",
     {"Уроки фізики в І ст.:   ",
      "Уроки фізики в ІІ ст.:  ",
      "Уроки фізики в ІIІ ст.: "}, {}},
    Subject{"Хімія",
     {"Уроки хімії в І ст.:   ",
      "Уроки хімії в ІІ ст.:  ",
      "Уроки хімії в ІIІ ст.: "}, {}},
    Subject{"Фіз. вих.",
     {"Уроки фізкультури в І ст.:   ",
      "Уроки фізкультури в ІІ ст.:  ",
      "Уроки фізкультури в ІIІ ст.: "}, {}},
    Subject{"Труд. навчання",
     {"Уроки труд. навч. в І ст.:   ",
      "Уроки труд. навч. в ІІ ст.:  ",
      "Уроки труд. навч. в ІIІ ст.: "}, {}},
    Subject{"Інформатика",
     {"Уроки інформатики в І ст.:   ",
      "Уроки інформатики в ІІ ст.:  ",
      "Уроки інформатики в ІIІ ст.: "}, {}},
    Subject{"Л.і C.",
     {"Уроки Л. і С. в І ст.:   ",
      "Уроки Л. і С. в ІІ ст.:  ",
      "Уроки Л. і С. в ІIІ ст.: "}, {}},
    Subject{"Худ. культура",
     {"Уроки худ. культури в І ст.:   ",
      "Уроки худ.культури в ІІ ст.:  ",
      "Уроки худ. культури в ІIІ ст.: "}, {}},
    Subject{"ДПЮ (або медицина)",
     {"Уроки ДПЮ (медицини) в І ст.:   ",
      "Уроки ДПЮ (медицини) в ІІ ст.:  ",
      "Уроки ДПЮ (медицини) в ІIІ ст.: "}, {}},
    Subject{"Екологія",
     {"Уроки екології в І ст.:   ",
      "Уроки екології в ІІ ст.:  ",
      "Уроки екології в ІIІ ст.: "}, {}},
    Subject{"Економіка",
     {"Уроки економіки в І ст.:   ",
      "Уроки економіки в ІІ ст.:  ",
      "Уроки економіки в ІIІ ст.: "}, {}},
    Subject{"Рідний край",
     {"Уроки рідного краю в І ст.:   ",
      "Уроки рідного краю в ІІ ст.:  ",
      "Уроки рідного краю в ІIІ ст.: "}, {}},
    Subject{"Образотворче мистецтво",
     {"Уроки обр. мист. в І ст.:   ",
      "Уроки обр. мист. в ІІ ст.:  ",
      "Уроки обр. мист. в ІIІ ст.: "}, {}},
    Subject{"Музичне мистецтво",
     {"Уроки муз. мист. в І ст.:   ",
      "Уроки муз. мист. в ІІ ст.:  ",
      "Уроки муз. мист. в ІIІ ст.: "}, {}},
    Subject{"Астрономія",
     {"Уроки астрономії в І ст.:   ",
      "Уроки астрономії в ІІ ст.:  ",
      "Уроки астрономії в ІIІ ст.: "}, {}},
    Subject{"Правознавство",
     {"Уроки правознавства в І ст.:   ",
      "Уроки правознавства в ІІ ст.:  ",
      "Уроки правознавства в ІIІ ст.: "}, {}},
    Subject{"Етика",
     {"Уроки етики в І ст.:   ",
      "Уроки етики в ІІ ст.:  ",
      "Уроки етики в ІIІ ст.: "}, {}},
    Subject{"Психологія",
     {"Уроки психології в І ст.:   ",
      "Уроки психології в ІІ ст.:  ",
      "Уроки психології в ІIІ ст.: "}, {}},
    Subject{"Основи здоров'я",
     {"Уроки основ зд. в І ст.:   ",
      "Уроки основ зд. в ІІ ст.:  ",
      "Уроки основ зд. в ІIІ ст.: "}, {}},
};
// clang-format on

inline constexpr std::size_t subject_count = subjects.size();

// The subjects that have notebook checking, in block order: their positions
// in the subject table.
inline constexpr std::size_t checking_subject_count = [] {
    std::size_t n = 0;
    for (const Subject& s : subjects) n += s.checking.has_value();
    return n;
}();

inline constexpr std::array<std::size_t, checking_subject_count> checking_subjects = [] {
    std::array<std::size_t, checking_subject_count> at{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < subject_count; ++i)
        if (subjects[i].checking) at[n++] = i;
    return at;
}();

// A subject's position among those with notebook checking.
constexpr std::size_t checking_index(std::size_t subject) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < subject; ++i) n += subjects[i].checking.has_value();
    return n;
}

// English is summed before world literature, the reverse of the block order.
inline constexpr std::string_view world_literature = "Світова літ.";
inline constexpr std::string_view english = "Анг. мова";

// The lessons of the subject that the form names itself, and those of the
// primary classes.
struct OtherSubjectLabels {
    static constexpr std::array<std::string_view, 3> stage_endings{" в І ст.:   ", " в ІІ ст.:  ", " в ІIІ ст.: "};
};

struct PrimaryClassesLabels {
    static constexpr std::string_view lessons = "Уроки в І ст.:   ";
    static constexpr std::string_view checking = "Оплата перевірки зошитів в І ст.:  ";
    static constexpr double checking_coefficient = 0.15;
};

}  // namespace tariff
