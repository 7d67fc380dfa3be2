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

// The values of every control of the form. The window mirrors this model;
// the commands get its typed values through the binding.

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

    // Puts a control back as it was, looks and all.
    void restore(std::size_t control, const ControlState& state) { update(control, state); }

    // Clears the teacher's inputs for the next teacher.
    void reset();

private:
    ControlState& mutable_state(std::string_view name);
    void update(std::size_t control, const ControlState& next);
    void run_toggle(std::string_view check, bool ticked);

    std::vector<ControlState> states_;
    std::function<void(std::size_t)> listener_;
};

}  // namespace tariff
