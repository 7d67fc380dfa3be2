#pragma once

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "commands/dialog_answer.h"
#include "commands/messages.h"
#include "frontend/teacher_rows.h"
#include "frontend/window_commands.h"

namespace tariff::win32 {

// The window's own modal dialogs, each made of standard controls at the
// window's DPI. They take the keys as dialogs do: the focused button is the
// default one and Enter presses it; elsewhere Enter presses the dialog's
// default button, never a disabled one; Escape cancels; Tab leaves a box of
// lines too; a control disabled under the focus hands it to a live one.

// Captioned fields: an edit box a text, a box of lines a list.
DialogAnswer ask_field_dialog(HWND owner, const FieldDialog& dialog, DialogAnswer shown, int dpi);

// The teachers in a list view, the first one current; Enter or a double click picks.
std::optional<std::size_t> pick_from_list(HWND owner, const TeacherRows& rows, int dpi);

// A text to read, in a read-only box with a Close button.
void show_text_window(HWND owner, const Message& text, int dpi);

// "Зведення шкіл…": the list of folders, each added with the system's folder
// picker, the current one removed; the `folders` and the button. The focus
// starts on «Додати папку…», which Enter presses; on the list Enter presses
// «Скласти зведення», and nothing while no folder is there.
DialogAnswer ask_consolidation_dialog(HWND owner, DialogAnswer shown, const std::filesystem::path& start, int dpi);

// The system's folder picker, starting at `start` when it is given.
std::optional<std::filesystem::path> choose_folder(HWND owner, const std::filesystem::path& start,
                                                   const std::string& title = "Папка даних");

}  // namespace tariff::win32
