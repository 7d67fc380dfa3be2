#pragma once

#include <string>
#include <vector>

#include "commands/command_output.h"
#include "commands/messages.h"
#include "teacher/field.h"
#include "teacher/teacher_input.h"

namespace tariff {

// A value the pay rules would take in silence although the operator most
// likely meant another: the box it stands in and what it does.
struct Slip {
    Field field;
    std::string words;  // "предмет не позначено, тож ці години не оплачуються"

    bool operator==(const Slip&) const = default;
};

// The slips of a teacher's typed values, in the focus order of their boxes:
// a category none of the list's, a class's pupils that are no number, hours
// in the boxes of an unticked subject, a post chosen with no percentage of its
// rate, of her other posts one the table of posts does not hold, a share over
// one rate or more than 40 hours a week, and last (the rate strip ends the
// focus order) a post of the director's or the deputies' rate, or another
// post, whose box holds no amount.
std::vector<Slip> slips_of(const TeacherInput& teacher, const RateScale& scale);

// "Поле «категорія» (Combo1): …", as the marks and the question say it.
std::string slip_line(const Slip& slip, BoxOf box_of);

// The question asked before such a form is written: every slip, then
// "Записати вчителя так?"; «Ні» writes nothing.
Message slips_question(const std::vector<Slip>& slips, BoxOf box_of);

// The slip of an add whose teacher was picked from the list to correct.
inline constexpr const char* picked_again_text =
    "цього вчителя вибрано зі списку для виправлення: «Додати» допише його блок удруге, а «Правка → Замінити "
    "вчителя» змінить записаний";

inline constexpr const char* question_title = "Перевірте дані вчителя";

}  // namespace tariff
