// What the commands ask of Windows: the system's dialogs and windows.
#include <windows.h>

#include <shellapi.h>

#include "encoding/path_text.h"
#include "frontend/folder_dialog.h"
#include "win32/form_window.h"
#include "win32/guide_text.h"
#include "win32/message_box.h"
#include "win32/native_dialogs.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

std::optional<DialogAnswer> FormWindow::ask_fields(const FieldDialog& dialog, DialogAnswer shown) {
    return ask_field_dialog(window_, dialog, std::move(shown), dpi_);
}

std::optional<DialogAnswer> FormWindow::ask_folder(DialogAnswer shown) {
    const std::filesystem::path folder = path_from_utf8(std::get<std::string>(*shown.find("folder")));
    std::error_code ec;
    std::filesystem::path start = folder;
    if (!std::filesystem::is_directory(folder, ec)) {
        const std::wstring question =
            wide(missing_folder_question(folder) + "\n\n«Так» — створити її, «Ні» — вибрати іншу.");
        switch (message_box(window_, question, L"Папка даних", MB_YESNOCANCEL | MB_ICONQUESTION)) {
            case IDYES: shown.set("create", true); return shown;
            case IDNO: start.clear(); break;
            default: shown.button = DialogButton::Cancel; return shown;
        }
    }
    const auto chosen = choose_folder(window_, start);
    if (!chosen) {
        shown.button = DialogButton::Cancel;
        return shown;
    }
    shown.set("folder", path_to_utf8(*chosen));
    return shown;
}

std::optional<DialogAnswer> FormWindow::ask_consolidation(DialogAnswer shown) {
    return ask_consolidation_dialog(window_, std::move(shown), commands_.folder(), dpi_);
}

void FormWindow::click(std::string_view button) { SendMessageW(control_window(button), BM_CLICK, 0, 0); }

void FormWindow::toggle_preview() { show_preview(!preview_->shown()); }

std::optional<std::size_t> FormWindow::pick_teacher(const TeacherRows& rows) {
    return pick_from_list(window_, rows, dpi_);
}

// a plain box shows no Markdown: the guide as text to read
void FormWindow::show_guide(const Message& guide) {
    show_text_window(window_, {guide.title, plain_guide(guide.text)}, dpi_);
}

void FormWindow::show_about(const Message& about) { show_text_window(window_, about, dpi_); }

bool FormWindow::open_document(const std::filesystem::path& document) {
    const auto started = reinterpret_cast<INT_PTR>(
        ShellExecuteW(window_, L"open", document.wstring().c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return started > 32;
}

void FormWindow::show_title(const std::string& title) { SetWindowTextW(window_, wide(title).c_str()); }

}  // namespace tariff::win32
