#pragma once

#include <functional>
#include <string_view>

class QApplication;
class QWidget;

namespace tariff {

// Keys for the whole program: Alt with a letter never types into a box (it
// is a menu's or a group's letter, or nothing), and the key of a letter is
// the same letter in the Latin, Ukrainian and Russian layouts; Enter or
// Return on a focused push button clicks it as Space does.
void install_program_keys(QApplication& app);

// The toolkit's own texts (standard buttons, the file chooser) in Ukrainian,
// from Qt's translations where Debian installs them; false when none was found.
bool load_ukrainian(QApplication& app);

// The form's group letters: Alt+letter moves the keyboard to the group's
// first control, its text selected, and never ticks a box. `control` finds
// a control's widget by its name.
void add_form_mnemonics(QWidget* window, const std::function<QWidget*(std::string_view)>& control);

// Letters typed on a subject's check box of the lesson grid move the keyboard
// to the subject whose caption they begin (`SubjectSearch`).
void add_subject_search(QWidget* window, const std::function<QWidget*(std::string_view)>& control);

// The focus to a box as a command leaves it: its text selected for typing over.
void focus_box(QWidget* box);

}  // namespace tariff
