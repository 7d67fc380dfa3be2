#pragma once

#include <string_view>

namespace tariff {

// Whether one school's name comes before another's in a table: letter by
// letter in the Ukrainian alphabet, a capital beside its small letter, the
// numbers in a name by their value ("№ 5" before "№ 12"); names equal so
// far by their bytes.
bool school_before(std::string_view a, std::string_view b);

}  // namespace tariff
