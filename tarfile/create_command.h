#pragma once

#include <filesystem>

#include "form/form.h"
#include "form/messages.h"

namespace tar {

// "Утворити нову тарифікацію": starts the school's file anew with its title block.
void create_new_tariffication(Form& form, const std::filesystem::path& folder, Messenger& messenger);

}  // namespace tar
