#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tariff::win32 {

// Gives a control the name a screen reader reads for it, asked anew each
// time a reader asks. Windows takes a box's name from a label standing right
// before it, and most of the form's boxes have none (the lesson grid, the
// rate boxes under their one caption); the control's standard accessible
// object answers everything else. The thread must have initialised COM.
void name_for_readers(HWND control, std::function<std::wstring()> name);

// Tells a screen reader that a control's name changed.
void tell_name_changed(HWND control);

}  // namespace tariff::win32
