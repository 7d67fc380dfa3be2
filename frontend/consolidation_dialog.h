#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "commands/dialog_answer.h"
#include "commands/messages.h"

namespace tariff {

class Commands;

// "Файл → Зведення шкіл…": the folders of the district's schools, added to a
// list one at a time (a folder's own files only, never its subfolders), and
// OK writes the district's table into the first of them.
inline constexpr std::string_view consolidation_title = "Зведення шкіл";
inline constexpr std::string_view consolidation_prompt =
    "Папки з файлами «Тарифікація <школа>.txt» (вкладені папки не читаються); зведення буде записано в першу:";
inline constexpr std::string_view add_folder_caption = "Додати папку…";
inline constexpr std::string_view remove_folder_caption = "Вилучити";
inline constexpr std::string_view consolidation_ok = "Скласти зведення";
inline constexpr std::string_view folders_key = "folders";

// The dialog's list of folders as a person builds it: each folder once, in
// the order added.
class ConsolidationFolders {
public:
    explicit ConsolidationFolders(const std::vector<std::string>& folders = {});
    // False when the folder is empty or already in the list.
    bool add(const std::string& folder);
    // The folder at `index`; an index past the end removes nothing.
    void remove(std::size_t index);
    const std::vector<std::string>& folders() const { return folders_; }
    // The folder a picker starts in: the last one added, else `fallback`.
    std::string start(const std::string& fallback) const;

private:
    std::vector<std::string> folders_;
};

// The dialog as it opens: no folder yet.
DialogAnswer consolidation_shown();

// The answer's folders, each once, in their order.
ConsolidationFolders answered_folders(const DialogAnswer& answer);

// Asks for the folders and consolidates them into the first, each message
// shown as the command line prints it; the status line says what was written.
// Nothing happens on a cancel.
void consolidate_schools(Commands& commands, DialogAnswerer& answerer, Messenger& messenger);

}  // namespace tariff
