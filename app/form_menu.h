#pragma once

#include <functional>

#include "form/menu_table.h"

class QMenuBar;
class QWidget;

namespace tariff {

// The menu bar of the form, one action per menu command, each named after it
// and with its shortcut; a triggered action runs `run`.
QMenuBar* make_menu_bar(QWidget* window, const std::function<void(const MenuCommand&)>& run);

// Lets the menu's shortcuts through a box that would take them for its own
// editing (Ctrl+Z would undo the box's typing instead of taking a teacher back).
void keep_menu_shortcuts(QWidget* box);

}  // namespace tariff
