#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "form/form.h"
#include "teacher/field.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The form's boxes bound to the fields of the teacher, the rate scale and the
// school; the one place where a control name meets a field.
struct TextBinding {
    std::string_view box;
    Field field;
};

// The teacher's ticks, named by what they tick.
enum class TickKind : std::uint8_t {
    Senior,
    Methodist,
    ClassTeacher,
    PrimaryClasses,
    Administration,
    Subject,  // index: the subject
    Other,
    Duty,  // index: the duty
    ClubAtWorkingRate,
};

struct TickBinding {
    std::string_view check;
    TickKind tick;
    std::size_t index = 0;
};

// Every text field in the order of the form's numbering, the school and the
// rate scale last.
std::span<const TextBinding> text_bindings();
std::span<const TickBinding> tick_bindings();
// The option buttons in the order of the posts.
std::span<const std::string_view> post_options();

// The box that holds a field.
std::string_view box_of(Field field);
// The field a box holds, if it holds one.
std::optional<Field> field_of(std::string_view box);

// The form's typed values, read once per command.
TeacherInput teacher_input(const Form& form);
RateScale rate_scale(const Form& form);
// Puts a rate scale on the form's rate strip.
void fill_rate_scale(Form& form, const RateScale& scale);

// Puts a teacher's inputs on the form; the ticks run their toggles first, so
// the boxes they show or enable get their texts after.
void fill_teacher(Form& form, const TeacherInput& teacher);

}  // namespace tariff
