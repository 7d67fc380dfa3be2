#include "frontend/consolidation_dialog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "consolidation/consolidate.h"
#include "consolidation/district_files.h"
#include "encoding/path_text.h"
#include "form/form_commands.h"
#include "form/status_line.h"

namespace tariff {

namespace {

std::string quoted(const std::string& text) { return "«" + text + "»"; }

}  // namespace

ConsolidationFolders::ConsolidationFolders(const std::vector<std::string>& folders) {
    for (const std::string& f : folders) add(f);
}

bool ConsolidationFolders::add(const std::string& folder) {
    if (folder.empty() || std::ranges::find(folders_, folder) != folders_.end()) return false;
    folders_.push_back(folder);
    return true;
}

void ConsolidationFolders::remove(std::size_t index) {
    if (index < folders_.size()) folders_.erase(folders_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string ConsolidationFolders::start(const std::string& fallback) const {
    return folders_.empty() ? fallback : folders_.back();
}

DialogAnswer consolidation_shown() {
    return {DialogButton::Ok, {{std::string(folders_key), std::vector<std::string>{}}}};
}

ConsolidationFolders answered_folders(const DialogAnswer& answer) {
    const auto* folders = std::get_if<std::vector<std::string>>(answer.find(folders_key));
    return ConsolidationFolders(folders ? *folders : std::vector<std::string>{});
}

void consolidate_schools(Commands& commands, DialogAnswerer& answerer, Messenger& messenger) {
    const auto answer = answerer.answer("mnuConsolidate", consolidation_shown());
    if (!answer || answer->button == DialogButton::Cancel) return;
    const ConsolidationFolders chosen = answered_folders(*answer);
    if (chosen.folders().empty()) {
        messenger.show({error_title,
                        "Зведення не складено: не додано жодної папки. Додайте папки з файлами тарифікації шкіл "
                        "кнопкою «Додати папку…»."});
        commands.tell(consolidation_status(false, {}));
        return;
    }
    std::vector<std::filesystem::path> folders;
    for (const std::string& f : chosen.folders()) {
        folders.push_back(path_from_utf8(f));
        std::error_code ec;
        if (!std::filesystem::is_directory(folders.back(), ec)) {
            messenger.show({error_title, "Зведення не складено: папки " + quoted(f) +
                                             " немає. Вилучіть її зі списку або виберіть наявну."});
            commands.tell(consolidation_status(false, {}));
            return;
        }
    }
    const bool written = consolidate(folders, folders.front(), messenger);
    commands.tell(consolidation_status(written, chosen.folders().front()));
}

}  // namespace tariff
