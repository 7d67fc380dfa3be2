// The window's title: what this window's commands did, in one line.
#include <gtest/gtest.h>

#include "form/window_title.h"

namespace tariff {
namespace {

struct TitleCase {
    const char* name;
    TitleFacts facts;
    const char* title;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TitleCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class WindowTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(WindowTitle, TellsWhatTheCommandsDid) { EXPECT_EQ(window_title(GetParam().facts), GetParam().title); }

// The rows grow part by part, so the first one to fail points at the part that broke. Default
// facts give the bare program name, a count of 0 leaves out the teachers' part, and an empty last
// field leaves out the backup part.
INSTANTIATE_TEST_SUITE_P(
    Facts, WindowTitle,
    ::testing::Values(
        TitleCase{"AtStart", {}, "Тарифікація"},
        TitleCase{"AfterCreate",
                  {"Тарифікація ЗОШ № 5.txt", 0, "", true, ""},
                  "Тарифікація — файл «Тарифікація ЗОШ № 5.txt» — підсумок ще не записано"},
        TitleCase{"AfterTwelveTeachers",
                  {"Тарифікація ЗОШ № 5.txt", 12, "Іваненко І. І.", true, ""},
                  "Тарифікація — файл «Тарифікація ЗОШ № 5.txt» — додано вчителів: 12, останній: Іваненко І. І. — "
                  "підсумок ще не записано"},
        TitleCase{"WithABackup",
                  {"Тарифікація ЗОШ № 5.txt", 1, "Коваль О. М.", true, "Тарифікація ЗОШ № 5.txt.bak"},
                  "Тарифікація — файл «Тарифікація ЗОШ № 5.txt» — додано вчителів: 1, останній: Коваль О. М. — "
                  "підсумок ще не записано — резервна копія «Тарифікація ЗОШ № 5.txt.bak»"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff
