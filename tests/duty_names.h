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
inline constexpr std::size_t inclusive = duty_labelled("Години в інклюзивних класах: ");
inline constexpr std::size_t certified = duty_labelled("Сертифікований вчитель: ");
inline constexpr std::size_t monthly = duty_labelled("Щомісячна доплата: ");
static_assert(club < duty_count && sports < duty_count && cabinet < duty_count && additional < duty_count);
static_assert(inclusive < duty_count && certified < duty_count && monthly < duty_count);

}  // namespace tariff::testing
