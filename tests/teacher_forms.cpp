#include "tests/teacher_forms.h"

namespace tariff::testing {

namespace {

std::vector<Step> with(std::string teacher, std::vector<Step> steps) {
    steps.insert(steps.begin(), set("Text2", std::move(teacher)));
    return steps;
}

std::vector<Step> post(std::string teacher, const char* option, const char* percent) {
    return with(std::move(teacher), {tick("Check1"), choose(option), set("Text9", percent)});
}

std::vector<TeacherForm> build() {
    return {
        {"HeaderOnly", with("Іваненко Іван Іванович",
                            {set("Combo1", "ІІ категорія"), set("Text3", "01"), set("Text4", "09"),
                             set("Text5", "2026"), set("Text6", "7"), set("Text7", "3"), set("Text8", "14")})},
        {"SeniorClassTeacher", with("Петренко Ольга Іванівна", {set("Combo1", "Вища категорія"), tick("Check20"),
                                                                tick("Check34"), set("Text6", "22")})},
        {"Director", post("Шевчук Тарас Петрович", "Option1", "20")},
        {"DeputyForTeaching", post("Бондар Ніна Олексіївна", "Option2", "50")},
        {"DeputyForUpbringing", post("Кравець Лідія Миколаївна", "Option3", "25")},
        {"Organiser", post("Ткачук Ірина Василівна", "Option4", "30")},
        {"Psychologist", post("Мороз Оксана Ігорівна", "Option5", "15")},
        {"LessonsWithChecking",
         with("Коваль Марія Степанівна", {set("Combo1", "І категорія"), tick("Check2"),     set("Text10", "4"),
                                          set("Text11", "4"),           set("Text12", "9"), set("Text13", "9"),
                                          set("Text14", "2"),           set("Text15", "2"), tick("Check3"),
                                          set("Text25", "3"),           set("Text52", "3"), tick("Check4"),
                                          set("Text20", "2"),           set("Text21", "2"), set("Text22", "5,5"),
                                          set("Text49", "5"),           tick("Check5"),     set("Text28", "18"),
                                          set("Text55", "18"),          set("Text29", "1"), set("Text56", "1")})},
        {"PlainSubjects", with("Олійник Василь Романович", {tick("Check6"), set("Text31", "6"), tick("Check16"),
                                                            set("Text69", "2"), tick("Check27"), set("Text101", "1")})},
        // the separator and quotes of the spreadsheet in a copied box
        {"OtherSubject", with("Лисенко Галина", {tick("Check35"), set("Text45", "Хореографія; \"сучасний\" танець"),
                                                 set("Text104", "2"), set("Text105", "3"), set("Text106", "1")})},
        {"PrimaryClasses",
         with("Гнатюк Світлана Прокопівна", {tick("Check28"), set("Text102", "18"), tick("Check34")})},
        {"ClubAtGrade8", with("Романюк Петро", {tick("Check29"), set("Text16", "3")})},
        {"ClubAtOwnRate", with("Савчук Андрій", {set("Combo1", "Вища категорія"), tick("Check29"), tick("Check31"),
                                                 set("Text16", "4")})},
        {"Sports", with("Прокоп'юк Олег", {tick("Check30"), set("Text17", "10")})},
        {"Cabinet", with("Дмитренко Алла", {tick("Check32"), set("Text18", "15")})},
        {"Additional", with("Яковенко Юлія", {tick("Check33"), set("Text19", "25")})},
    };
}

}  // namespace

std::span<const TeacherForm> teacher_forms() {
    static const std::vector<TeacherForm> forms = build();
    return forms;
}

}  // namespace tariff::testing
