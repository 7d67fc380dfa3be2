#pragma once

#include <filesystem>
#include <optional>

#include "commands/messages.h"
#include "form/form.h"
#include "statement/file_output.h"

namespace tariff {

// "Утворити нову тарифікацію": starts the school's file anew with its title
// block, and empties the spreadsheet beside it when there is one. A list of
// teachers is first kept in a numbered copy beside it, whose path comes back.
std::optional<std::filesystem::path> create_new_tariffication(Form& form, const std::filesystem::path& folder,
                                                              Messenger& messenger, Flush flush = Flush::ToDisk);

}  // namespace tariff
