#pragma once

#include <string>
#include <string_view>

namespace tariff {

// A typed text as HTML shows it: the five characters HTML reads as markup
// written as references, so a name can never open a tag.
std::string html_escaped(std::string_view text);

}  // namespace tariff
