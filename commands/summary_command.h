#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "commands/messages.h"
#include "form/form.h"

namespace tariff {

// The five lines of the summary block, from the running totals.
std::vector<std::string> summary_lines(const Form& form);

// "Підсумок": appends the summary block when a file was named in this run.
// The run ends after it in every case; the caller closes the window.
void write_summary(const Form& form, const std::filesystem::path& folder, Messenger& messenger);

}  // namespace tariff
