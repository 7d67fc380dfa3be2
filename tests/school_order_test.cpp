// The district's rows stand in the order of the schools' names: letter by
// letter in the Ukrainian alphabet, a capital beside its small letter, the
// numbers in a name by their value, names equal so far by their bytes. The
// folder's files are sorted by keys made once a name; they must give the
// order that comparing two names gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "consolidation/school_files.h"
#include "consolidation/school_order.h"
#include "encoding/path_text.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

struct Names {
    const char* name;
    std::vector<std::string> sorted;  // as the table lists them
};

std::ostream& operator<<(std::ostream& out, const Names& n) { return out << n.name; }

const std::vector<Names> cases{
    {"NumbersByTheirValue", {"Школа № 2", "Школа № 5", "Школа № 12", "Школа № 100"}},
    {"GheAfterGe", {"Гімназія", "Ґимназія", "Дитсадок"}},
    {"ACapitalBesideItsSmallLetter", {"ліцей № 1", "Ліцей № 2", "ліцей № 3"}},
    {"ICyrillicAfterY", {"Ирпінь", "Ірпінь", "Їжакевичі"}},
    // a number's leading zero changes no key; names differing by a capital alone are one file where names
    // are case-blind
    {"EqualKeysByTheirBytes", {"Школа № 05", "Школа № 5"}},
    {"PunctuationBeforeDigitsBeforeLetters", {"ЗОШ (нова)", "ЗОШ 1", "ЗОШ А"}},
};

class SchoolOrder : public ::testing::TestWithParam<Names> {};

TEST_P(SchoolOrder, TheFolderListsItsFilesAsTwoNamesCompare) {
    const std::vector<std::string>& sorted = GetParam().sorted;
    ASSERT_TRUE(std::ranges::is_sorted(sorted, school_before));
    TempFolder folder;
    // written in reverse, so that no order of the folder's own gives the answer
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
        std::ofstream(folder.path() / path_from_utf8("Тарифікація " + *it + ".txt")) << "";
    const auto listed = school_files(folder.path());
    ASSERT_TRUE(std::holds_alternative<std::vector<SchoolFile>>(listed));
    std::vector<std::string> schools;
    for (const SchoolFile& f : std::get<std::vector<SchoolFile>>(listed)) schools.push_back(f.school);
    EXPECT_EQ(schools, sorted);
}

INSTANTIATE_TEST_SUITE_P(Names, SchoolOrder, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
