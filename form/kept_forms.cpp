/*
 * Copies a teacher's form and stacks the copies, the newest at the back. of() and put_back() walk
 * the same list of dependent controls, so each look returns to the control it came from.
 */
#include "form/kept_forms.h"

#include "form/control_table.h"
#include "form/teacher_binding.h"
#include "form/toggles.h"

namespace tariff {

namespace {

// The controls that a tick shows or enables.
const std::vector<std::size_t>& dependents() {
    // Built once, in the toggles' order; each dependent's name must be in the control table.
    static const std::vector<std::size_t> at = [] {
        std::vector<std::size_t> v;
        for (const Toggle& t : toggles())
            for (const Dependent& d : t.dependents) v.push_back(*control_index(d.name));
        return v;
    }();
    return at;
}

bool blank(const TeacherInput& teacher) {
    static const TeacherInput empty;
    return teacher == empty;
}

}  // namespace

void KeptForms::keep(KeptForm form) {
    if (blank(form.teacher)) return;
    // With 100 forms kept, the next one pushes out the oldest.
    if (forms_.size() == kept) forms_.pop_front();
    forms_.push_back(std::move(form));
}

void KeptForms::keep_oldest(KeptForm form) {
    if (blank(form.teacher)) return;
    forms_.push_front(std::move(form));
}

std::optional<KeptForm> KeptForms::take_last() {
    if (forms_.empty()) return std::nullopt;
    KeptForm last = std::move(forms_.back());
    forms_.pop_back();
    return last;
}

void KeptForms::forget_last(const TeacherInput& teacher) {
    // An older copy of the same teacher, under another form, stays.
    if (!forms_.empty() && forms_.back().teacher == teacher) forms_.pop_back();
}

KeptForm KeptForms::of(const Form& form) {
    KeptForm kept{teacher_input(form), {}};
    for (const std::size_t i : dependents()) kept.looks.push_back(form.state(i));
    return kept;
}

void KeptForms::put_back(Form& form, const KeptForm& kept) {
    fill_teacher(form, kept.teacher);
    const std::vector<std::size_t>& at = dependents();
    // The looks come after the fill, so that they have the last word over what filling did to
    // these controls.
    for (std::size_t k = 0; k < at.size() && k < kept.looks.size(); ++k) form.restore(at[k], kept.looks[k]);
}

}  // namespace tariff
