#include "form/form.h"

#include <algorithm>
#include <array>

#include "form/categories.h"
#include "form/toggles.h"

namespace tar {

namespace {

constexpr std::array<std::string_view, 5> options{"Option1", "Option2", "Option3", "Option4", "Option5"};

std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace

Form::Form() {
    states_.reserve(controls().size());
    for (const Control& c : controls())
        states_.push_back({c.caption, false, c.visible, c.enabled, c.background});
}

const ControlState& Form::state(std::string_view name) const { return states_[*control_index(name)]; }

ControlState& Form::mutable_state(std::string_view name) { return states_[*control_index(name)]; }

void Form::update(std::size_t control, const ControlState& next) {
    if (states_[control] == next) return;
    states_[control] = next;
    if (listener_) listener_(control);
}

void Form::set_text(std::string_view name, std::string text) {
    const std::size_t i = *control_index(name);
    ControlState next = states_[i];
    next.text = std::move(text);
    update(i, next);
}

void Form::set_ticked(std::string_view check, bool ticked) {
    const std::size_t i = *control_index(check);
    if (states_[i].checked == ticked) return;
    ControlState next = states_[i];
    next.checked = ticked;
    update(i, next);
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
    for (int n = 2; n <= 109; ++n)
        if (n != 103) set_text(numbered("Text", n), "");
    set_text("Combo1", std::string(categories[0].text));
    for (std::string_view o : options) {
        const std::size_t i = *control_index(o);
        ControlState next = states_[i];
        next.checked = false;
        update(i, next);
    }
    for (int n = 1; n <= 35; ++n) set_ticked(numbered("Check", n), false);
}

}  // namespace tar
