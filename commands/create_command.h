#pragma once

#include <filesystem>

#include "commands/messages.h"
#include "form/form.h"
#include "statement/file_output.h"

namespace tariff {

// "Утворити нову тарифікацію": starts the school's file anew with its title
// block, and empties the spreadsheet beside it when there is one.
void create_new_tariffication(Form& form, const std::filesystem::path& folder, Messenger& messenger,
                              Flush flush = Flush::ToDisk);

}  // namespace tariff
