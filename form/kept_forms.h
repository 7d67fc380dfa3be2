#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "form/form.h"
#include "teacher/teacher_input.h"

namespace tariff {

// A teacher's form as the operator left it, with the looks of the boxes its
// ticks show or enable (a box keeps the grey it had before its first toggle,
// which the ticks alone cannot tell).
struct KeptForm {
    TeacherInput teacher;
    std::vector<ControlState> looks;
};

// The forms that a reset or a take-back replaced, the last one last, so that
// "Повернути введене" can bring each back in turn.
class KeptForms {
public:
    // as many as the take-back reaches
    static constexpr std::size_t kept = 100;

    // A form as it stands now; nothing for an empty one.
    void keep(KeptForm form);
    // Kept under all the others, where it comes back last; a form is taken
    // before one is kept so, and the count stays.
    void keep_oldest(KeptForm form);
    std::optional<KeptForm> take_last();
    // Forgets the last form when it holds this teacher, which is back on the form.
    void forget_last(const TeacherInput& teacher);
    bool empty() const { return forms_.empty(); }

    static KeptForm of(const Form& form);
    static void put_back(Form& form, const KeptForm& kept);

private:
    std::deque<KeptForm> forms_;
};

}  // namespace tariff
