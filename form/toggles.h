#pragma once

#include <span>
#include <string_view>

namespace tariff {

// What a ticked box does to one of its dependents; unticking undoes it.
enum class Effect {
    Show,          // visible while ticked, hidden otherwise
    Enable,        // enabled while ticked, disabled otherwise
    EnableColour,  // enabled and white while ticked; disabled, button-face otherwise
    Untick,        // a box that excludes it: unticked when it is ticked, left as it is otherwise
};

struct Dependent {
    std::string_view name;
    Effect effect;
};

struct Toggle {
    std::string_view box;
    std::span<const Dependent> dependents;
};

// The boxes that show, enable or untick others.
std::span<const Toggle> toggles();

}  // namespace tariff
