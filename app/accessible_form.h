#pragma once

namespace tariff {

// The name of the form's area, by which the screen reader's names below find its controls.
inline constexpr const char* form_area_name = "FormArea";

// The names of the window and of its status line, by which the screen reader's roles below find them.
inline constexpr const char* form_window_name = "Form1";
inline constexpr const char* status_line_name = "StatusLine";

// What a screen reader hears of the form that Qt alone would not give: the
// option buttons announced as option buttons (radio buttons) with their
// caption and whether they are chosen, though Qt does not keep them
// exclusive (the model does); the category's list named by its label, not by
// its text; the window a frame, not a filler; the status line a status bar
// whose name is its text, so that each new text is told as a change of name.
void announce_form_controls();

}  // namespace tariff
