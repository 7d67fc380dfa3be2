#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tariff {

// Whether one school's name comes before another's in a table: letter by
// letter in the Ukrainian alphabet, a capital beside its small letter, the
// numbers in a name by their value ("№ 5" before "№ 12"); names equal so
// far by their bytes.
bool school_before(std::string_view a, std::string_view b);

// The same order as a key made once for a name, for a sort of many: names
// whose keys differ are in the order of their keys, names of the same key in
// the order of their bytes.
using SchoolKey = std::vector<std::uint64_t>;
SchoolKey school_key(std::string_view name);

}  // namespace tariff
