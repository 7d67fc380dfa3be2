#pragma once

namespace tariff {

// The name of the form's area, by which the screen reader's names below find its controls.
inline constexpr const char* form_area_name = "FormArea";

// What a screen reader hears of the form that Qt alone would not give: the
// option buttons announced as option buttons (radio buttons) with their
// caption and whether they are chosen, though Qt does not keep them
// exclusive (the model does); the category's list named by its label, not by
// its text.
void announce_form_controls();

}  // namespace tariff
