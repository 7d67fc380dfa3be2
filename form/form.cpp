#include "form/form.h"

#include <algorithm>
#include <array>

#include "form/teacher_binding.h"
#include "form/toggles.h"
#include "teacher/categories.h"

namespace tariff {

Form::Form() {
    states_.reserve(controls().size());
    for (const Control& c : controls()) states_.push_back({c.caption, false, c.visible, c.enabled, c.background});
}

const ControlState& Form::state(std::string_view name) const { return states_[*control_index(name)]; }

ControlState& Form::mutable_state(std::string_view name) { return states_[*control_index(name)]; }

void Form::update(std::size_t control, const ControlState& next) {
    if (states_[control] == next) return;
    states_[control] = next;
    if (listener_) listener_(control);
}

// In place rather than through a copy of the state: every teacher's reset
// sets a hundred boxes.
void Form::set_text(std::string_view name, std::string text) {
    const std::size_t i = *control_index(name);
    if (states_[i].text == text) return;
    states_[i].text = std::move(text);
    if (listener_) listener_(i);
}

void Form::set_ticked(std::string_view check, bool ticked) {
    const std::size_t i = *control_index(check);
    if (states_[i].checked == ticked) return;
    states_[i].checked = ticked;
    if (listener_) listener_(i);
    run_toggle(check, ticked);
}

void Form::choose(std::string_view option) {
    for (std::string_view o : post_options()) {
        const std::size_t i = *control_index(o);
        ControlState next = states_[i];
        next.checked = o == option;
        update(i, next);
    }
}

void Form::run_toggle(std::string_view check, bool ticked) {
    const auto toggle = std::ranges::find(toggles(), check, &Toggle::box);
    if (toggle == toggles().end()) return;
    for (const Dependent& d : toggle->dependents) {
        if (d.effect == Effect::Untick) {
            if (ticked) set_ticked(d.name, false);
            continue;
        }
        const std::size_t i = *control_index(d.name);
        ControlState next = states_[i];
        switch (d.effect) {
            case Effect::Show: next.visible = ticked; break;
            case Effect::Enable: next.enabled = ticked; break;
            case Effect::EnableColour:
                next.enabled = ticked;
                next.background = ticked ? Background::White : Background::ButtonFace;
                break;
            case Effect::Untick: break;
        }
        update(i, next);
    }
}

// Every teacher's box empty, the first category, no post, nothing ticked;
// the school and the rate scale stay.
void Form::reset() {
    for (const TextBinding& b : text_bindings()) {
        if (!is_teacher_field(b.field)) continue;
        set_text(b.box, b.field.kind == FieldKind::Category ? std::string(categories[0].text) : std::string());
    }
    choose({});
    for (const TickBinding& b : tick_bindings()) set_ticked(b.check, false);
}

}  // namespace tariff
