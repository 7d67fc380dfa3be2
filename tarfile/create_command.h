#pragma once

#include <filesystem>

#include "form/form.h"
#include "form/messages.h"
#include "tarfile/file_output.h"

namespace tar {

// "Утворити нову тарифікацію": starts the school's file anew with its title
// block, and empties the spreadsheet beside it when there is one.
void create_new_tariffication(Form& form, const std::filesystem::path& folder, Messenger& messenger,
                              Flush flush = Flush::ToDisk);

}  // namespace tar
