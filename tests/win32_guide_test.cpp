// The guide in the Windows window's plain box: the README's operator part
// read as text, with none of the Markdown's marks a box would show as typed.
#include <gtest/gtest.h>

#include <string>

#include "frontend/reading_texts.h"
#include "win32/guide_text.h"

namespace tariff::testing {
namespace {

struct Marked {
    const char* name;
    const char* markdown;
    const char* plain;
};

void PrintTo(const Marked& m, std::ostream* out) { *out << m.name; }

class PlainGuide : public ::testing::TestWithParam<Marked> {};

TEST_P(PlainGuide, ReadsWithoutTheMarks) { EXPECT_EQ(win32::plain_guide(GetParam().markdown), GetParam().plain); }

INSTANTIATE_TEST_SUITE_P(
    Marks, PlainGuide,
    ::testing::Values(
        Marked{"Heading", "## Для оператора\n\nТекст.", "Для оператора\n\nТекст."},
        Marked{"BoldAndCodeInAWrappedParagraph", "**Що робить.** Поле\n(`Text110`) — ставка\nгурткової.",
               "Що робить. Поле (Text110) — ставка гурткової."},
        // a backslash in code and in a path is the text's own
        Marked{"PathsKeepTheirBackslashes", "у `D:\\Tar` або D:\\Tar", "у D:\\Tar або D:\\Tar"},
        Marked{"TableRowsAsParagraphs",
               "| Повідомлення | Що робити |\n| --- | --- |\n| «Задайте школу!» | Впишіть назву. |\n| «Символ» | "
               "Знаки (`/`, `< > : \" \\| ? *`) і \\| теж. |",
               "Повідомлення — Що робити\n\n«Задайте школу!» — Впишіть назву.\n\n«Символ» — Знаки (/, < > : \" | ? "
               "*) і | теж."},
        Marked{"PicturesLeftOut", "![Форма](docs/form.png)\n\nТекст.", "Текст."},
        Marked{"IndentedLinesKept", "Як зібрати:\n\n    tarifikatsiya --dir ПАПКА\n    scripts/run\n\nДалі.",
               "Як зібрати:\n\n    tarifikatsiya --dir ПАПКА\n\n    scripts/run\n\nДалі."},
        Marked{"ListItems", "Файли:\n\n- перший\n  рядок\n- другий", "Файли:\n\n• перший рядок\n\n• другий"},
        Marked{"LinkAsItsWords", "див. [розділ](docs/settings.md).", "див. розділ."}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole guide as the program shows it: its parts, none of the marks.
TEST(PlainGuide, TheOperatorsGuideShowsNoMarks) {
    const std::string plain = win32::plain_guide(operator_guide().text);
    EXPECT_TRUE(plain.starts_with("Для оператора\n\nЩо робить програма. Програма складає")) << plain.substr(0, 80);
    EXPECT_NE(
        plain.find("\n\nЩо означають повідомлення.\n\nПовідомлення — Що сталося і що робити\n\n«Задайте школу!» — "),
        std::string::npos);
    for (const char* mark : {"**", "##", "`", "\n|", "---", "![", "\\|"})
        EXPECT_EQ(plain.find(mark), std::string::npos) << mark;
}

}  // namespace
}  // namespace tariff::testing
