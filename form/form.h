#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_table.h"

namespace tariff {

struct ControlState {
    std::string text;      // a box's text, a label's or button's caption
    bool checked = false;  // a ticked box or a chosen option
    bool visible = true;
    bool enabled = true;
    Background background = Background::Standard;

    bool operator==(const ControlState&) const = default;
};

// The values of every control of the form. The commands read and write only
// this model; the window mirrors it.
// The indices of the teacher's inputs: Text2 to Text109, Combo1, Option1 to
// Option5, Check1 to Check35.
std::span<const std::size_t> teacher_input_controls();

class Form {
public:
    Form();

    // Told the index of every control whose state has changed.
    void set_listener(std::function<void(std::size_t)> listener) { listener_ = std::move(listener); }

    const ControlState& state(std::size_t control) const { return states_[control]; }
    const ControlState& state(std::string_view name) const;
    const std::string& text(std::string_view name) const { return state(name).text; }
    bool ticked(std::string_view name) const { return state(name).checked; }

    void set_text(std::string_view name, std::string text);
    // A check box changed to a new state runs its toggle; the same state runs nothing.
    void set_ticked(std::string_view check, bool ticked);
    // Chooses one option of the group and un-chooses the other four.
    void choose(std::string_view option);

    // Clears the teacher's inputs for the next teacher.
    void reset();

    // The teacher's inputs (the boxes, ticks and choices that reset() clears),
    // in the order of teacher_input_controls().
    std::vector<ControlState> teacher_inputs() const;
    // Puts inputs taken by teacher_inputs() back as they were; the ticks run their toggles.
    void fill_teacher(const std::vector<ControlState>& inputs);

private:
    ControlState& mutable_state(std::string_view name);
    void update(std::size_t control, const ControlState& next);
    void run_toggle(std::string_view check, bool ticked);

    std::vector<ControlState> states_;
    std::function<void(std::size_t)> listener_;
};

}  // namespace tariff
