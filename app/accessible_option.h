#pragma once

namespace tariff {

// The form's option buttons are announced as option buttons (radio buttons)
// with their caption and whether they are chosen, though Qt does not keep
// them exclusive (the model does): Qt would otherwise announce check boxes.
void announce_options_as_radio_buttons();

}  // namespace tariff
