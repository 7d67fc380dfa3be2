#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "form/form.h"

namespace tariff {

// The name a screen reader gives a control of the form: what a box holds in
// the operator's words, capital first ("Назва школи"); a rate box by the
// grade the strip's caption shows above it and whose rate it holds
// ("Тарифікаційний розряд 10 — ставка спеціаліста(1), грн"). Empty for a
// control its own caption names.
std::string control_name(const Form& form, std::size_t control);

// The controls whose names follow this one's text: the rate boxes follow the
// strip's caption, which the grid's dialog sets.
std::span<const std::string_view> named_by(std::string_view control);

// A text with its first letter, Cyrillic or Latin, in capital.
std::string capital_first(std::string text);

}  // namespace tariff
