// How a printed table is laid out on its page: the width of its words in the
// page's font, the sheets its columns take and the widths they are given.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "official_list/html_text.h"
#include "official_list/printed_sheets.h"

namespace tariff::testing {
namespace {

struct PieceCase {
    const char* name;
    const char* text;
    const char* widest;  // the piece a line never breaks, as text_width measures it
    int hyphen = 0;      // a hyphen printed where a soft hyphen breaks it
};

TEST(TextWidth, TheWidestPieceIsBetweenBlanksAndAfterHyphens) {
    const PieceCase cases[] = {
        {"LongestWordOfAName", "Іваненко Костянтинопольська Олена", "Костянтинопольська"},
        {"AfterAHyphen", "Новохатько-Григоренко Ольга", "Новохатько-"},
        {"SecondPartWider", "Бойко-Костянтинопольська", "Костянтинопольська"},
        {"AtASoftHyphen", "Педа\u00ADгогіч\u00ADний", "Педа", 333},
        {"AfterTheLastSoftHyphen", "підви\u00ADщення", "щення"},
        {"AFigureHasNoBlank", "11\u2009755,80", "11\u2009755,80"},
        {"NoBreakAtAParenthesis", "спеціаліст(1)", "спеціаліст(1)"},
    };
    for (const PieceCase& c : cases) EXPECT_EQ(widest_piece(c.text), text_width(c.widest) + c.hyphen) << c.name;
}

TEST(TextWidth, IsNeverLessThanTheFontsAndAnUnknownCharacterIsAWholeEm) {
    const struct {
        const char* name;
        const char* text;
        int width;
    } cases[] = {
        {"Digits", "0123456789", 5560},        {"AMoneyFigure", "11\u2009755,80", 7 * 556 + 200 + 277},
        {"WidestCapitals", "ЩЮ", 1019 + 1031}, {"UkrainianLetters", "ЄїҐ", 718 + 281 + 488},
        {"UnknownCharacter", "☺", 1000},       {"ABrokenByte", "\xFF", 1000},
    };
    for (const auto& c : cases) EXPECT_EQ(text_width(c.text), c.width) << c.name;
}

struct SheetCase {
    const char* name;
    std::vector<PrintedColumn> columns;  // 0 and 1 repeated on every sheet
    std::size_t continued;
    std::vector<std::vector<std::size_t>> sheets;
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class PrintedSheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(PrintedSheets, HoldEveryColumnOnceBesideTheRepeatedOnesAndFillThePage) {
    const SheetCase& c = GetParam();
    const std::vector<std::size_t> repeated{0, 1};
    const std::vector<PrintedSheet> sheets = printed_sheets(c.columns, repeated, c.continued, 100);
    ASSERT_EQ(sheets.size(), c.sheets.size());
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        EXPECT_EQ(sheets[s].columns, c.sheets[s]) << "sheet " << s;
        ASSERT_EQ(sheets[s].widths.size(), sheets[s].columns.size());
        double least = 0;
        for (std::size_t k = 0; k < sheets[s].columns.size(); ++k) {
            EXPECT_GE(sheets[s].widths[k] + 1e-9, c.columns[sheets[s].columns[k]].least) << "sheet " << s << ", " << k;
            least += c.columns[sheets[s].columns[k]].least;
        }
        // a sheet that holds its columns fills the page; one that cannot leaves each at its least
        const double sum = std::accumulate(sheets[s].widths.begin(), sheets[s].widths.end(), 0.0);
        EXPECT_NEAR(sum, least > 100 ? least : 100, 1e-9) << "sheet " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedSheets,
    ::testing::Values(SheetCase{"AllFitOnOne", {{5, 5}, {20, 40}, {10, 10}, {10, 10}}, 2, {{0, 1, 2, 3}}},
                      // the continuation starts where asked, after the number and the name
                      SheetCase{"TooWideGoesOnAContinuation",
                                {{5, 5}, {20, 40}, {30, 30}, {30, 30}, {30, 30}, {10, 10}},
                                4,
                                {{0, 1, 2, 3}, {0, 1, 4, 5}}},
                      // a part still too wide gives its last columns to one more sheet
                      SheetCase{"ContinuationStillTooWide",
                                {{5, 5}, {20, 20}, {30, 30}, {30, 30}, {30, 30}, {30, 30}, {30, 30}},
                                3,
                                {{0, 1, 2}, {0, 1, 3, 4}, {0, 1, 5, 6}}},
                      // a column wider than the page alone still has a sheet of its own
                      SheetCase{"AColumnWiderThanThePage",
                                {{5, 5}, {20, 20}, {120, 120}, {10, 10}},
                                2,
                                {{0, 1}, {0, 1, 2}, {0, 1, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A text widens towards its ample width before any column widens alike, so
// that a name takes fewer lines rather than every figure gaining air.
TEST(PrintedSheets, WidenATextTowardsItsAmpleWidthFirst) {
    const std::vector<PrintedColumn> columns{{5, 5}, {20, 50}, {10, 10}, {10, 10}};
    const std::vector<std::size_t> repeated{0, 1};
    const std::vector<PrintedSheet> roomy = printed_sheets(columns, repeated, 2, 100);
    ASSERT_EQ(roomy.size(), 1U);
    EXPECT_NEAR(roomy[0].widths[1], 50 + 25 * 50.0 / 75, 1e-9);  // its ample, then its share of the rest
    EXPECT_NEAR(roomy[0].widths[2], 10 + 25 * 10.0 / 75, 1e-9);
    const std::vector<PrintedSheet> tight = printed_sheets(columns, repeated, 2, 60);
    ASSERT_EQ(tight.size(), 1U);
    EXPECT_NEAR(tight[0].widths[1], 35, 1e-9);  // the room left, 15 mm, all to it
    EXPECT_NEAR(tight[0].widths[2], 10, 1e-9);
}

}  // namespace
}  // namespace tariff::testing
