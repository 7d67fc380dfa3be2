#pragma once

#include <span>
#include <string_view>

namespace tariff {

// What a ticked box does to one of its dependents; unticking undoes it.
enum class Effect {
    Show,          // visible while ticked, hidden otherwise
    Enable,        // enabled while ticked, disabled otherwise
    EnableColour,  // enabled and white while ticked; disabled, button-face otherwise
};

struct Dependent {
    std::string_view name;
    Effect effect;
};

struct Toggle {
    std::string_view box;
    std::span<const Dependent> dependents;
};

// The six boxes that show or enable others.
std::span<const Toggle> toggles();

}  // namespace tariff
