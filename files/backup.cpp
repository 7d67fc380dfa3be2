#include "files/backup.h"

#include <string>

#include "encoding/path_text.h"
#include "files/locked_file.h"
#include "files/school_file_names.h"
#include "files/temporary_file.h"

namespace tariff {

namespace {

std::filesystem::path copy_name(const std::filesystem::path& file, int n) {
    return file.parent_path() /
           path_from_utf8(path_to_utf8(file.stem()) + copy_mark(n) + path_to_utf8(file.extension()));
}

}  // namespace

std::variant<std::filesystem::path, WriteFailure> keep_numbered_copy(const std::filesystem::path& file,
                                                                     std::string_view bytes, Flush flush) {
    const std::filesystem::path folder = file.parent_path();
    remove_stale_temporaries(folder);
    // written whole before it takes its name, so a copy's name always means a whole copy
    auto written = write_temporary(folder, bytes, file, flush);
    if (auto* failure = std::get_if<WriteFailure>(&written)) return std::move(*failure);
    const std::filesystem::path& temporary = std::get<std::filesystem::path>(written);
    for (int n = 1; n <= most_copies; ++n) {
        const std::filesystem::path copy = copy_name(file, n);
        WriteFailure failure;
        switch (rename_to_new(temporary, copy, failure)) {
            case NewName::Taken: continue;
            case NewName::Failed: return failure;
            case NewName::Given: break;
        }
        if (flush == Flush::ToDisk)
            if (auto failed = sync_folder(folder)) {
                std::error_code ec;
                std::filesystem::remove(copy, ec);
                return std::move(*failed);
            }
        return copy;
    }
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    return WriteFailure{"біля файлу вже забагато копій"};
}

}  // namespace tariff
