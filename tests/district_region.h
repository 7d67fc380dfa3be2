#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tariff::testing {

// The schools of a small region, each made by the real program from a
// replay of made-up teachers, and what the district's table must say of it.
struct RegionSchool {
    std::string school;
    std::string folder;       // "north" or "south" under the region
    std::string state_opens;  // how its "Стан файлу" cell begins
    bool counted = true;      // its figures stand in the totals
};

// North: "ЗОШ № 2", whose tail is torn after its list was made; "Ліцей № 1",
// no summary, a teacher of a category none of the five; "Чужа школа", not a
// statement. South: "Гімназія № 3", summed, one block edited by hand before
// its list was made. Beside them a numbered copy, a subfolder with a
// statement and other files, which the table must ignore. Each counted
// school's own list is in `lists`.
const std::vector<RegionSchool>& region_schools();
void make_region(const std::filesystem::path& region, const std::filesystem::path& lists);

// The teacher whose block is edited by hand.
inline constexpr const char* edited_teacher = "Гімназист 1";

}  // namespace tariff::testing
