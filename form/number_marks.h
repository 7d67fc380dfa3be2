#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form.h"

namespace tariff {

// A number box's text in words when the pay rules do not read it whole
// (the comma is never a decimal mark, letters end the number): "«1,5»
// читається як 1: десятковий знак — крапка «.»". Nothing for a text read
// whole, an empty one included.
std::optional<std::string> misreading(std::string_view text);

// The boxes the pay rules read as numbers, by the binding of their fields.
bool is_number_box(std::string_view box);

struct MisreadBox {
    std::string_view box;
    std::string reading;  // as misreading() gives it
};

// The number boxes the form shows and enables that are not read whole, in the focus order.
std::vector<MisreadBox> misread_boxes(const Form& form);

// The first box of a teacher's that a filled form shows, in the focus order:
// where a form put back is read from; Text2 when it shows none.
std::string_view first_filled_box(const Form& form);

// "Поле «…» (Text24): «1,5» читається як 1: …", as the preview lists it.
std::string misread_line(const MisreadBox& misread);

}  // namespace tariff
