#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "commands/messages.h"
#include "consolidation/school_row.h"

namespace tariff {

// The schools of a district's folders, folder by folder.
struct District {
    std::vector<SchoolRow> schools;
    std::vector<Message> folder_problems;  // a folder that could not be listed, named
};

// Reads every school's statement of the folders, the files shared out over
// `workers` threads (0: one per processor the process may run on); a folder
// named twice is read once.
District read_district(std::span<const std::filesystem::path> folders, unsigned workers = 0);

// The operator's message about a school whose file is not whole and summed,
// or none.
std::optional<Message> school_message(const SchoolRow& school);

// "Зведення шкіл": reads the folders, tells every folder and school that is
// not whole and summed, writes the district's two files into `out` and says
// so. False when no statement could be read or a file could not be written.
bool consolidate(std::span<const std::filesystem::path> folders, const std::filesystem::path& out,
                 Messenger& messenger);

}  // namespace tariff
