#include "commands/slips.h"

#include "number_text/number_text.h"
#include "pay/other_post_checks.h"
#include "pay/post_checks.h"
#include "teacher/categories.h"
#include "teacher/field_words.h"
#include "teacher/posts.h"

namespace tariff {

namespace {

std::string category_list() {
    std::string list;
    for (const Category& c : categories) list += (list.empty() ? "" : ", ") + std::string(c.text);
    return list;
}

// Hours typed where nothing pays them: one slip a box that holds more than nothing.
void unpaid_hours(std::vector<Slip>& found, const StageTexts& hours, FieldKind kind, std::size_t index,
                  const std::string& why) {
    for (std::size_t stage = 0; stage < hours.size(); ++stage)
        if (text_to_num(hours[stage]) != 0)
            found.push_back({field(kind, index, stage), "«" + hours[stage] + "»: " + why});
}

}  // namespace

std::vector<Slip> slips_of(const TeacherInput& teacher, const RateScale& scale) {
    std::vector<Slip> found;
    if (!category_of(teacher.category))
        found.push_back({field(FieldKind::Category),
                         (teacher.category.empty()
                              ? std::string("категорію не вибрано")
                              : "«" + teacher.category + "» — не категорія зі списку (" + category_list() + ")") +
                             ", тож ставка без надбавок буде 0 грн"});
    // a pupils' box without a number of pupils pays class teaching in full, as an empty one
    if (teacher.class_teacher && !teacher.class_pupils.empty() && !(text_to_num(teacher.class_pupils) > 0))
        found.push_back({field(FieldKind::ClassPupils), "«" + teacher.class_pupils +
                                                            "» — не число учнів, тож класне керівництво "
                                                            "оплачується повністю, як без цього поля"});
    if (teacher.post && *teacher.post < posts.size() && text_to_num(teacher.post_percent) == 0)
        found.push_back({field(FieldKind::PostPercent),
                         "посаду «" + std::string(posts[*teacher.post].caption) + "» вибрано, а відсоток ставки " +
                             (teacher.post_percent.empty() ? "не вписано" : "дорівнює 0") +
                             ", тож оклад посади буде 0 грн"});
    const std::string unticked = "предмет не позначено, тож ці години не оплачуються";
    for (std::size_t s = 0; s < subject_count; ++s) {
        const SubjectInput& subject = teacher.subjects[s];
        if (subject.ticked) continue;
        unpaid_hours(found, subject.hours, FieldKind::SubjectHours, s, unticked);
        if (subjects[s].checking) unpaid_hours(found, subject.checking, FieldKind::SubjectChecking, s, unticked);
    }
    if (!teacher.primary_classes && text_to_num(teacher.primary_hours) != 0)
        found.push_back(
            {field(FieldKind::PrimaryHours),
             "«" + teacher.primary_hours + "»: «Початкові класи» не позначено, тож ці години не оплачуються"});
    // the other posts' boxes stand before the other subject's hours, the rate strip after them
    std::vector<Slip> rate_strip;
    for (OtherPostFinding& f : other_post_findings(teacher, scale))
        (f.box.kind == FieldKind::CategoryRate ? rate_strip : found).push_back({f.box, std::move(f.words)});
    if (!teacher.other.ticked)
        unpaid_hours(found, teacher.other.hours, FieldKind::OtherHours, 0,
                     "«Інше» не позначено, тож ці години не оплачуються");
    // the rate strip stands last in the focus order
    if (auto rate = empty_post_rate(teacher, scale)) found.push_back({rate->field, std::move(rate->words)});
    found.insert(found.end(), rate_strip.begin(), rate_strip.end());
    return found;
}

std::string slip_line(const Slip& slip, BoxOf box_of) {
    return "Поле «" + field_words(slip.field) + "» (" + std::string(box_of(slip.field)) + "): " + slip.words + ".";
}

Message slips_question(const std::vector<Slip>& slips, BoxOf box_of) {
    std::string text = "Перевірте, перш ніж записати вчителя:\n";
    for (const Slip& s : slips) text += "\n— " + slip_line(s, box_of);
    text += "\n\nЗаписати вчителя так? «Ні» нічого не записує й ставить курсор у перше назване поле.";
    return {question_title, std::move(text)};
}

}  // namespace tariff
