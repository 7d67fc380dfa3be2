#pragma once

#include <filesystem>

#include "commands/dialog_answer.h"
#include "commands/messages.h"

namespace tariff {

class Commands;

// "Папка даних…": asked with the data folder of now as `folder` and `create`
// false. The folder answered becomes the next command's, made first when
// `create` says so, and is kept as data_folder in the settings file; a folder
// that is not there and not to be made, or cannot be made, is told and
// changes nothing.
void choose_data_folder(Commands& commands, DialogAnswerer& answerer, Messenger& messenger);

// The question a window asks when the data folder of now is missing.
std::string missing_folder_question(const std::filesystem::path& folder);

}  // namespace tariff
