#include "form/form.h"

#include <algorithm>
#include <array>

#include "form/categories.h"
#include "form/toggles.h"

namespace tariff {

namespace {

constexpr std::array<std::string_view, 5> options{"Option1", "Option2", "Option3", "Option4", "Option5"};

std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace

std::span<const std::size_t> teacher_input_controls() {
    static const std::vector<std::size_t> inputs = [] {
        std::vector<std::size_t> v;
        auto add = [&](const std::string& name) {
            if (const auto i = control_index(name)) v.push_back(*i);
        };
        for (int n = 2; n <= 109; ++n) add(numbered("Text", n));
        add("Combo1");
        for (std::string_view o : options) add(std::string(o));
        for (int n = 1; n <= 35; ++n) add(numbered("Check", n));
        return v;
    }();
    return inputs;
}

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
    for (std::string_view o : options) {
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
        const std::size_t i = *control_index(d.name);
        ControlState next = states_[i];
        switch (d.effect) {
            case Effect::Show: next.visible = ticked; break;
            case Effect::Enable: next.enabled = ticked; break;
            case Effect::EnableColour:
                next.enabled = ticked;
                next.background = ticked ? Background::White : Background::ButtonFace;
                break;
        }
        update(i, next);
    }
}

void Form::reset() {
    for (const std::size_t i : teacher_input_controls()) {
        switch (controls()[i].kind) {
            case Kind::TextBox: set_text(controls()[i].name, ""); break;
            case Kind::ComboBox: set_text(controls()[i].name, std::string(categories[0].text)); break;
            case Kind::OptionButton: {
                ControlState next = states_[i];
                next.checked = false;
                update(i, next);
                break;
            }
            case Kind::CheckBox: set_ticked(controls()[i].name, false); break;
            default: break;
        }
    }
}

std::vector<ControlState> Form::teacher_inputs() const {
    std::vector<ControlState> inputs;
    for (const std::size_t i : teacher_input_controls()) inputs.push_back(states_[i]);
    return inputs;
}

void Form::fill_teacher(const std::vector<ControlState>& inputs) {
    const std::span<const std::size_t> at = teacher_input_controls();
    const std::size_t n = std::min(at.size(), inputs.size());
    // the ticks first, for the toggles' labels; then every input as it was,
    // looks included (a box keeps the grey it had before its first toggle)
    for (std::size_t k = 0; k < n; ++k)
        if (controls()[at[k]].kind == Kind::CheckBox) set_ticked(controls()[at[k]].name, inputs[k].checked);
    for (std::size_t k = 0; k < n; ++k) update(at[k], inputs[k]);
}

}  // namespace tariff
