#pragma once

#include <cstddef>
#include <string_view>

#include "teacher/duties.h"

namespace tariff::testing {

// The duties of the table by their labels, for tests that name one.
constexpr std::size_t duty_labelled(std::string_view label) {
    for (std::size_t d = 0; d < duty_count; ++d)
        if (duties[d].label == label) return d;
    return duty_count;
}

inline constexpr std::size_t club = duty_labelled("Гурткова робота: ");
inline constexpr std::size_t sports = duty_labelled("Спортмас. робота: ");
inline constexpr std::size_t cabinet = duty_labelled("Кабінет: ");
inline constexpr std::size_t additional = duty_labelled("Додаткова робота: ");
static_assert(club < duty_count && sports < duty_count && cabinet < duty_count && additional < duty_count);

}  // namespace tariff::testing
