#include "teacher/field_words.h"

#include "teacher/duties.h"
#include "teacher/subjects.h"

namespace tariff {

namespace {

constexpr std::array<std::string_view, 3> date_parts{"день дати стажу", "місяць дати стажу", "рік дати стажу"};
constexpr std::array<std::string_view, 3> service_parts{"роки стажу", "місяці стажу", "дні стажу"};
constexpr std::array<std::string_view, 5> grades{"8", "9", "10", "11", "12"};

std::string staged(std::string_view subject, std::string_view what, std::size_t stage) {
    return std::string(subject) + ", " + std::string(what) + " " + std::string(stage_names[stage % 3]);
}

}  // namespace

std::string field_words(Field f) {
    switch (f.kind) {
        case FieldKind::School: return "назва школи";
        case FieldKind::Name: return "ПІП вчителя";
        case FieldKind::ServiceDate: return std::string(date_parts[f.index % 3]);
        case FieldKind::Service: return std::string(service_parts[f.index % 3]);
        case FieldKind::Category: return "категорія";
        case FieldKind::PostPercent: return "% ставки посади";
        case FieldKind::SubjectHours: return staged(subjects[f.index % subject_count].caption, "уроки", f.stage);
        case FieldKind::SubjectChecking:
            return staged(subjects[f.index % subject_count].caption, "перевірка зошитів", f.stage);
        case FieldKind::OtherName: return "назва іншого предмета";
        case FieldKind::OtherHours: return staged("Інше", "уроки", f.stage);
        case FieldKind::OtherChecking: return staged("Інше", "перевірка зошитів", f.stage);
        case FieldKind::PrimaryHours: return "Початкові класи, уроки І ст.";
        case FieldKind::DutyText: return std::string(duties[f.index % duty_count].words);
        case FieldKind::CategoryRate: return "тарифікаційний розряд " + std::string(grades[f.index % grades.size()]);
        case FieldKind::PostRate: return "тарифікаційний розряд 15";
        case FieldKind::DeputiesRate: return "ставка заступників";
        case FieldKind::PrestigePercent: return "доплата, %";
        case FieldKind::RaisePercent: return "підвищення, %";
        case FieldKind::ClassPupils: return "учнів у класі";
        case FieldKind::OtherPost: return "інша посада " + std::to_string(f.index % 2 + 1);
        case FieldKind::OtherPostLoad: return "години чи частка ставки іншої посади " + std::to_string(f.index % 2 + 1);
        case FieldKind::Count: break;
    }
    return {};
}

}  // namespace tariff
