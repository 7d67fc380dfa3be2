// The spreadsheet beside the statement: its CSV text, and for every section of
// a teacher block the row's figures read back against the block's own lines.
// The spreadsheet is made from the statement read back, and its row is the one
// the composed teacher gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>

#include "commands/add_command.h"
#include "commands/correct_sheet.h"
#include "encoding/cp1251.h"
#include "files/data_folder.h"
#include "form/lesson_grid.h"
#include "number_text/number_text.h"
#include "official_list/read_list.h"
#include "sheet/csv_line.h"
#include "sheet/sheet_columns.h"
#include "sheet/workbook.h"
#include "tests/csv_reader.h"
#include "tests/teacher_forms.h"

namespace tariff::testing {
namespace {

// Shared by the tests of csv_field and typed_cell: the text given and the cell expected for it.
struct FieldCase {
    const char* text;
    const char* written;
};

// The separator is a semicolon, so a comma needs no quotes. Quotes inside are doubled and the
// whole is wrapped: a single quote mark becomes four, two for itself and two around it. A lone CR
// or LF is enough to need quoting, while outer blanks are kept without it.
TEST(CsvField, IsQuotedOnlyWhenItHoldsTheSeparatorAQuoteOrALineBreak) {
    const FieldCase cases[] = {
        {"Іваненко І. І.", "Іваненко І. І."},
        {"", ""},
        {"  с пробілами  ", "  с пробілами  "},
        {"a,b", "a,b"},
        {"Хореографія; танець", "\"Хореографія; танець\""},
        {"ЗОШ \"Надія\"", "\"ЗОШ \"\"Надія\"\"\""},
        {"\"", "\"\"\"\""},
        {"два\nрядки", "\"два\nрядки\""},
        {"CR\rтут", "\"CR\rтут\""},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(csv_field(c.text), c.written) << c.text;
}

// Spreadsheet programs take a cell that starts with =, +, - or @ as a formula, and an apostrophe
// in front makes it text. A minus stays bare only before a full number with a decimal comma: -2,5
// is kept, but -2.5, -,5 and -5, get the apostrophe. A sign further inside the text does not
// matter.
TEST(TypedCell, NeverStartsLikeAFormula) {
    const FieldCase cases[] = {
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"+7", "'+7"},
        {"-3", "-3"},
        {"-2,5", "-2,5"},
        {"-2+3", "'-2+3"},
        {"-2.5", "'-2.5"},
        {"-", "'-"},
        {"-,5", "'-,5"},
        {"-5,", "'-5,"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tтаб", "'\tтаб"},
        {"Іваненко = І.", "Іваненко = І."},
        {"18", "18"},
        {"", ""},
    };
    for (const FieldCase& c : cases) EXPECT_EQ(typed_cell(c.text), c.written) << c.text;
}

// A column of a typed number gives the number the pay rules read, with a
// decimal comma, so that its sum is what the statement paid.
TEST(SheetFields, TypedNumbersAreTheNumbersReadAndOtherTextsStayTexts) {
    struct Case {
        const char* name;
        const char* typed;
        const char* written;
    };
    // Numbers come out in one form, so .5 becomes 0,5. The text 1,5 gives 1, because the pay rules
    // stop reading at the comma and the sheet must show what was paid. A text that is not a number
    // is still kept from starting like a formula.
    const Case cases[] = {
        {"whole", "18", "18"},
        {"decimal point", "4.5", "4,5"},
        {"decimal comma, read up to it", "1,5", "1"},
        {"point first", ".5", "0,5"},
        {"negative", "-2", "-2"},
        {"with a word", "2 год", "2 год"},
        {"formula", "=1+1", "'=1+1"},
        {"empty", "", ""},
    };
    const Field hours = field(FieldKind::SubjectHours, 0, 2);
    RowFigures figures;
    figures.working_rate = 1706.1;
    // 777 is a marker: the column of this field is found by looking for it in the finished row, so
    // the test needs no column number. No other figure set here may give the same text.
    figures.shown = {{hours, "777"}};
    const std::vector<std::string> header = sheet_header();
    const std::vector<std::string> sentinel = sheet_fields(figures, TeacherInput{});
    const auto column = std::ranges::find(sentinel, "777") - sentinel.begin();
    // If the marker is missing, the position equals the row's length, and the test stops before
    // that is used as an index.
    ASSERT_LT(column, std::ssize(sentinel));
    // Header and row run in parallel, so the place of a name in the header is the place of its
    // figure in the row.
    EXPECT_EQ(sentinel[std::ranges::find(header, "Ставка") - header.begin()], "1706,1");
    for (const Case& c : cases) {
        figures.shown = {{hours, c.typed}};
        EXPECT_EQ(sheet_fields(figures, TeacherInput{})[column], c.written) << c.name;
    }
}

// A spreadsheet of earlier versions wrote fractions with a point: patching one
// row would mix both forms in a column, so it is made whole from the statement.
TEST(CorrectedSheet, RebuildsASheetWithDecimalPointsAndPatchesOneWithCommas) {
    const std::vector<bool> numbers = sheet_number_columns();
    // The form of the decimals shows only in a number column, so the test rows put their figure in
    // the first one.
    const auto first_number = std::ranges::find(numbers, true) - numbers.begin();
    const auto row_with = [&](const std::string& number) {
        // The name is column 0, and the separators carry the figure to column first_number. Were
        // that 3, two semicolons and the one before the number would make three. The columns after
        // it are left out.
        return "Іваненко І. І." + std::string(first_number - 1, ';') + ";" + number + "\r\n";
    };
    const std::string old_form = sheet_opening() + row_with("1706.1");
    // The point in 1706.1 marks the old form, so the row offered is not patched in and only the
    // opening comes back.
    EXPECT_EQ(corrected_sheet(old_form, 0, 1, row_with("1"), ""), sheet_opening());
    const std::string new_form = sheet_opening() + row_with("1706,1");
    // With 1706,1 the sheet is already in the new form: its one row is replaced and the opening
    // stays as it was.
    EXPECT_EQ(corrected_sheet(new_form, 0, 1, row_with("2,5"), ""), sheet_opening() + row_with("2,5"));
}

// A workbook's time is its list's date at midnight UTC, whatever the
// machine's time zone, so the same list gives the same bytes on every machine.
TEST(WorkbookTime, IsTheDateAtMidnightUtcOrTheZipEntriesTime) {
    const struct {
        const char* date;
        std::time_t time;
    } cases[] = {
        {"01.09.2024", 1725148800},  // a leap year's September
        {"29.02.2024", 1709164800},
        {"01.01.2026", 1767225600},
        {"31.12.1999", 946598400},
        {"01.01.1980", 315532800},
        {"", 315532800},
        {"1.9.2024", 315532800},
        {"01.13.2024", 315532800},
        {"00.09.2024", 315532800},
        {"01-09-2024", 315532800},
        {"01.09.197x", 315532800},
    };
    for (const auto& c : cases) EXPECT_EQ(workbook_time(c.date), c.time) << c.date;
}

// A row is as high as its longest text wrapped between words.
TEST(WrappedLines, BreakBetweenWordsAndAWordWiderThanTheColumnWhereItEnds) {
    const struct {
        const char* text;
        std::size_t width;
        std::size_t lines;
    } cases[] = {
        {"", 10, 1},
        {"Математика", 12, 1},
        {"Математика 18", 12, 2},
        {"Математика 18; Фізика 4", 24, 2},
        {"Математика 18; Фізика 4", 25, 1},
        {"Костянтинопольська", 10, 3},  // 18 letters in 8 a line
        {"Історія 10; Інформатика 12; Екологія 20; Етика 9", 24, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapped_lines(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

TEST(CsvLine, JoinsByTheSeparatorAndEndsWithCrLf) {
    // The empty field must keep its separator, or the fields after it would move one column to the
    // left.
    const std::vector<std::string> fields{"a", "", "b;c", "d"};
    EXPECT_EQ(csv_line(fields), "a;;\"b;c\";d\r\n");
    // Read back with the tests' own CSV reader, so the line is checked by its meaning as well as
    // by its bytes.
    EXPECT_EQ(read_csv(csv_line(fields)), std::vector<CsvRecord>{fields});
}

TEST(AmountText, IsTheBlocksWithoutTheSignBlank) {
    // The block's way of writing numbers: no zero before the point, so 0.5 is .5, at most 15
    // significant digits, and an exponent for 1e15. The point is still there; the comma is put in
    // by a later step.
    const std::pair<double, const char*> cases[] = {
        {1536.7, "1536.7"}, {0, "0"}, {0.5, ".5"}, {-5, "-5"}, {220.733333333333, "220.733333333333"}, {1e15, "1E15"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(amount_text(amount), text) << amount;
}

// The tests look columns up by name and take the first match, so a repeated name would hide the
// second column.
TEST(SheetHeader, NamesEveryColumnOnce) {
    const std::vector<std::string> header = sheet_header();
    const std::set<std::string> distinct(header.begin(), header.end());
    EXPECT_EQ(distinct.size(), header.size());
    // The byte order mark comes first, as it is what lets spreadsheet programs take the file for
    // UTF-8.
    EXPECT_EQ(sheet_opening(), std::string(utf8_bom) + csv_line(header));
}

// The posts as the block names them, with the caption of their option and
// whether the block shows the rate of grade 15 for them.
struct PostWords {
    // The block writes a post in its own spelling, and the sheet holds the caption of the option:
    // "директор" in the one is "Директор" in the other.
    std::string_view block, option;
    bool grade15;
};
constexpr PostWords posts[] = {
    {"директор", "Директор", true},
    {"ЗНВР", "ЗНВР", true},
    {"ЗВР", "ЗВР", true},
    {"педагог-організатор", "Педагог-організатор", false},
    {"психолог", "Психолог", false},
};

// Indexed by the same s as the stage labels in the subject tables, so the order must stay first,
// second, third.
const std::array<std::string, 3> stages{"І ст.", "ІІ ст.", "ІІІ ст."};

// What a reader of the block finds in it, by the spreadsheet's column names:
// each line is read by its label as the statement's reader would.
class BlockReading {
public:
    // Only a reference is kept, so the lines must outlive the reader.
    explicit BlockReading(const std::vector<std::string>& lines) : lines_(lines) {}

    // The readers of paired lines are tried first, and single() gets a line only when none of them
    // took it. A reader that takes two lines moves i_ on itself, so the second is not read again
    // as a line of its own.
    std::map<std::string, std::string> cells() {
        for (i_ = 0; i_ < lines_.size(); ++i_)
            if (!lesson_pair() && !fixed_pair() && !other_subject_pair()) single();
        return cells_;
    }

private:
    // Drops the one blank that stands where a minus would, so " 850" gives 850 and "-5" stays
    // whole.
    static std::string amount(std::string_view text) {
        return std::string(text.starts_with(' ') ? text.substr(1) : text);
    }
    const std::string& line() const { return lines_[i_]; }
    bool starts(std::string_view prefix) const { return std::string_view(line()).starts_with(prefix); }
    // Cuts by the length of the prefix without comparing it, so the caller must know that the line
    // starts with it.
    std::string after(std::string_view prefix) const { return line().substr(prefix.size()); }

    // A label with its input, then the "Оплата: " line with its pay.
    bool paired(std::string_view label, const std::string& input, const std::string& pay, bool percent = false) {
        // Returns before anything is stored or i_ is moved, so the next reader can still try the
        // same line.
        if (!starts(label) || i_ + 1 >= lines_.size()) return false;
        std::string value = after(label);
        // The percent sign is already in the column's name, so the cell holds the bare number.
        if (percent && value.ends_with('%')) value.pop_back();
        cells_[input] = value;
        ++i_;
        cells_[pay] = amount(after("Оплата: "));
        return true;
    }

    // Column names are put together from the subject's caption and the stage, in the words the
    // sheet's header uses. A mismatch in wording shows up as a filled cell that was expected to be
    // empty.
    bool lesson_pair() {
        for (const Subject& row : subjects) {
            const std::string subject(row.caption);
            for (std::size_t s = 0; s < 3; ++s) {
                if (paired(row.stage_labels[s], subject + ", уроки " + stages[s],
                           subject + ", оплата уроків " + stages[s]))
                    return true;
                // Not every subject has checking of notebooks, so the labels are tested for
                // presence before they are used.
                if (row.checking && paired((*row.checking)[s].label, subject + ", перевірка зошитів " + stages[s],
                                           subject + ", оплата перевірки зошитів " + stages[s]))
                    return true;
            }
        }
        return false;
    }

    bool fixed_pair() {
        struct Pair {
            std::string_view label;
            const char *input, *pay;
            bool percent;
        };
        // The flag marks the lines whose input is a percentage and may end with "%". Group work
        // and primary lessons are counted in hours.
        const Pair pairs[] = {
            {PrimaryClassesLabels::lessons, "Початкові класи, уроки І ст.", "Початкові класи, оплата уроків І ст.",
             false},
            {"Гурткова робота: ", "Годин гурткової роботи", "Оплата гурткової роботи", false},
            {"Спортмас. робота: ", "% ставки спортивної масової роботи", "Оплата спортивної масової роботи", true},
            {"Кабінет: ", "% ставки за кабінет", "Оплата за кабінет", true},
            {"Додаткова робота: ", "% ставки додаткової доплати", "Оплата додаткової роботи", true},
            {"Престиж: ", "Престиж, %", "Оплата за престиж", true},
        };
        for (const Pair& p : pairs)
            if (paired(p.label, p.input, p.pay, p.percent)) return true;
        return false;
    }

    // "Уроки " + the subject's name + a stage's ending
    bool other_subject_pair() {
        constexpr std::string_view lessons = "Уроки ";
        for (std::size_t s = 0; s < 3; ++s) {
            const auto at = line().find(OtherSubjectLabels::stage_endings[s]);
            // The ending must lie after "Уроки "; otherwise the length of the name, at minus the
            // prefix, would wrap around below zero.
            if (!starts(lessons) || at == std::string::npos || at < lessons.size()) continue;
            cells_["Назва іншого предмета"] = line().substr(lessons.size(), at - lessons.size());
            // The label passed is the line's own beginning up to the end of the stage, so it is
            // sure to match, and what remains is the hours. The temporary string lives until
            // paired() returns, which is as long as its view is used.
            return paired(line().substr(0, at + OtherSubjectLabels::stage_endings[s].size()),
                          "Інше, уроки " + stages[s], "Інше, оплата уроків " + stages[s]);
        }
        return false;
    }

    void single() {
        const std::pair<std::string_view, const char*> texts[] = {
            {"Вчитель: ", "ПІП вчителя"},
            {"Категорія: ", "Категорія"},
        };
        const std::pair<std::string_view, const char*> amounts[] = {
            {"Ставка без надбавок: ", "Ставка"},
            {"Ставка з надбавками: ", "Ставка"},  // follows the one without
            {"Оплата кл. кер. ", "Оплата класного керівника"},
            {PrimaryClassesLabels::checking, "Початкові класи, оплата перевірки зошитів"},
            {"Стаж: ", "Надбавка за стаж"},
            {"Всього нараховано: ", "Всього нараховано"},
        };
        for (const auto& [label, column] : texts)
            if (starts(label)) cells_[column] = after(label);
        // Both rate lines write to the same cell, and the later one replaces the earlier. A
        // teacher with allowances is therefore expected to have the raised rate in the sheet.
        for (const auto& [label, column] : amounts)
            if (starts(label)) cells_[column] = amount(after(label));
        if (line() == "Звання: старший вчитель") cells_["Старший вчитель"] = "так";
        if (line() == "Класний керівник") cells_["Класний керівник"] = "так";
        if (starts("Посада: ")) {
            const auto post = std::ranges::find(posts, after("Посада: "), &PostWords::block);
            // An unknown post gives "?", which fails the comparison with the sheet and leaves the
            // rest of the block to be read.
            cells_["Посада"] = post == std::end(posts) ? "?" : std::string(post->option);
            constexpr std::string_view rate = "Ставка: ";
            // The rate is looked up on the next line without moving i_. The loop comes to that
            // line afterwards and finds no label of its own in it.
            if (post != std::end(posts) && post->grade15)
                cells_["Ставка посади, розряд 15"] = lines_[i_ + 1].substr(rate.size());
        }
        if (starts("Оклад: ")) {
            const std::string rest = after("Оклад: ");
            // "50% = 850" is cut at 2: the share is 50, and what follows the three characters "%
            // =" is " 850", stored as 850.
            const auto sign = rest.find("% =");
            cells_["% ставки посади"] = rest.substr(0, sign);
            cells_["Оклад"] = amount(rest.substr(sign + 3));
        }
        if (starts("Стаж роботи на ")) read_experience();
    }

    // "Стаж роботи на D.M.Y:", then "Y років M місяців D днів"
    void read_experience() {
        const std::string date = after("Стаж роботи на ");
        // For "1.9.2025:" the points are at 1 and 3, which gives 1, 9 and 2025. The last length is
        // two less than what remains from the second point, for that point and for the colon.
        const auto first = date.find('.'), second = date.find('.', first + 1);
        cells_["День дати стажу"] = date.substr(0, first);
        cells_["Місяць дати стажу"] = date.substr(first + 1, second - first - 1);
        cells_["Рік дати стажу"] = date.substr(second + 1, date.size() - second - 2);
        // The length of service is on the following line, and i_ moves there so that the loop does
        // not read it again.
        const std::string& next = lines_[++i_];
        constexpr std::string_view years = " років ", months = " місяців ", days = " днів";
        // Positions and lengths are all in bytes of the same UTF-8 text, so the cuts are right
        // although a Cyrillic letter takes two bytes.
        const auto y = next.find(years), m = next.find(months), d = next.find(days);
        cells_["Роки стажу"] = next.substr(0, y);
        cells_["Місяці стажу"] = next.substr(y + years.size(), m - y - years.size());
        cells_["Дні стажу"] = next.substr(m + months.size(), d - m - months.size());
    }

    const std::vector<std::string>& lines_;
    // Keyed by column name. A column without an entry had nothing in the block, and the row test
    // then expects an empty cell or 0.
    std::map<std::string, std::string> cells_;
    std::size_t i_ = 0;
};

// Converted to UTF-8 before splitting, since the labels it is compared with are UTF-8 literals.
// Every line, the last one too, has to end with CRLF.
std::vector<std::string> lines_of(std::string_view cp1251) {
    std::vector<std::string> lines;
    const std::string text = cp1251_to_utf8(cp1251);
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The other posts' columns stand after the others only in a sheet where
// someone holds one: each row gives its posts, loads and pay, and a row of
// none its empty posts and zero pay; a sheet of nobody with one is as before.
TEST(SheetOtherPosts, StandAfterTheOtherColumnsOnlyWhereSomeoneHoldsOne) {
    Desk desk;
    play(desk, {click("Command1"), set("Text2", "Бойко Ганна"), click("Command2")});
    desk.commands.save_sheet();
    const std::filesystem::path sheet_file = spreadsheet_path(desk.folder.path(), desk.form.text("Text1"));
    const std::vector<CsvRecord> plain = read_csv(read_bytes(sheet_file));
    ASSERT_EQ(plain.at(0), sheet_header());

    play(desk, {set("Text2", "Мельник Ольга"), set("Combo1", "Вища категорія"), set("Combo2", "Вихователь ГПД"),
                set("Text121", "10"), set("Combo3", "Керівниця хору"), set("Text122", "2,5"), click("Command2")});
    desk.commands.save_sheet();
    ASSERT_TRUE(desk.messages.shown.empty());
    const std::string saved = read_bytes(sheet_file);
    EXPECT_EQ(saved, statement_sheet(read_list(desk.file())));
    const std::vector<CsvRecord> sheet = read_csv(saved);
    ASSERT_EQ(sheet.size(), 3U);
    std::vector<std::string> header = sheet_header();
    const std::size_t own = header.size();
    for (const char* h : {"Інша посада 1", "Години чи частка ставки іншої посади 1", "Оплата іншої посади 1",
                          "Інша посада 2", "Години чи частка ставки іншої посади 2", "Оплата іншої посади 2"})
        header.push_back(h);
    EXPECT_EQ(header, sheet_header(SheetExtras().set(sheet_other_posts_extra)));
    EXPECT_EQ(sheet[0], header);
    EXPECT_EQ(std::vector<std::string>(sheet[1].begin(), sheet[1].begin() + own), plain.at(1));
    EXPECT_EQ(std::vector<std::string>(sheet[1].begin() + own, sheet[1].end()),
              (std::vector<std::string>{"", "", "0", "", "", "0"}));
    // "2,5" is read as 2, as the pay rules read it; a post of no table is paid nothing
    EXPECT_EQ(std::vector<std::string>(sheet[2].begin() + own, sheet[2].end()),
              (std::vector<std::string>{"Вихователь ГПД", "10", "602", "Керівниця хору", "2", "0"}));
}

class SheetRow : public ::testing::TestWithParam<TeacherForm> {};

TEST_P(SheetRow, HoldsTheFiguresOfTheBlock) {
    Desk desk;
    play(desk, {click("Command1")});
    // The file with its heading alone. Its length later tells where the teacher's block begins.
    const std::string title = desk.file();
    play(desk, GetParam().steps);
    // Composed before Command2, from the same form and run that the add is about to use.
    const TeacherEntry composed =
        compose_teacher_entry(desk.commands.values(), desk.commands.run(), desk.commands.box_of());
    const std::string composed_row = sheet_row(composed, desk.commands.values().teacher);
    play(desk, {click("Command2")});
    const std::filesystem::path sheet_file = spreadsheet_path(desk.folder.path(), desk.form.text("Text1"));
    EXPECT_FALSE(std::filesystem::exists(sheet_file)) << "an add writes no row";
    desk.commands.save_sheet();
    ASSERT_TRUE(desk.messages.shown.empty());
    // Read before the summary is written, so that none of its lines are taken for the block's.
    const std::vector<std::string> block = lines_of(desk.file().substr(title.size()));
    const std::map<std::string, std::string> expected = BlockReading(block).cells();

    const std::string saved = read_bytes(sheet_file);
    EXPECT_EQ(saved, sheet_opening() + composed_row);
    // The same bytes must come from the statement read back, so the block has to hold everything
    // the row needs.
    EXPECT_EQ(saved, statement_sheet(read_list(desk.file())));
    desk.click("Command3");
    ASSERT_TRUE(desk.messages.shown.empty());
    EXPECT_EQ(read_bytes(sheet_file), saved) << "the summary writes the same spreadsheet";
    const std::vector<CsvRecord> sheet = read_csv(saved);
    // The header and one teacher. Both records are indexed next, so any other count has to stop
    // the test.
    ASSERT_EQ(sheet.size(), 2u);
    const CsvRecord& header = sheet[0];
    const CsvRecord& row = sheet[1];
    ASSERT_EQ(header, sheet_header());
    ASSERT_EQ(row.size(), header.size());
    const std::vector<bool> numbers = sheet_number_columns();
    // Goes over the sheet's columns, not over what was found in the block, so a figure the block
    // does not show is caught as well.
    for (std::size_t c = 0; c < header.size(); ++c) {
        const auto found = expected.find(header[c]);
        if (found != expected.end()) {
            // a number as the pay rules read the block's text ("5,5" hours as 5), with a decimal
            // comma; a box left empty stays empty
            const std::string number =
                found->second.empty() ? std::string() : comma_amount(amount_text(text_to_num(found->second)));
            EXPECT_EQ(row[c], numbers[c] ? number : found->second) << header[c];
        } else if (header[c] != "Основна оплата") {
            // nothing of it in the block: an amount not paid, or a box not shown
            EXPECT_TRUE(row[c].empty() || row[c] == "0") << header[c] << ": " << row[c];
        }
    }
    // the base pay, not in the block, is what the prestige percentage was taken of
    const auto column = [&](std::string_view name) {
        std::string cell = row[static_cast<std::size_t>(std::ranges::find(header, name) - header.begin())];
        // strtod reads a point as the decimal sign in the default locale, and the cells have
        // commas. An empty cell gives 0, so a teacher without prestige compares 0 with 0.
        std::ranges::replace(cell, ',', '.');
        return std::strtod(cell.c_str(), nullptr);
    };
    // A base of 1000 at 20 % must give 200. The cells hold rounded decimal text, hence a tolerance
    // instead of equality.
    EXPECT_NEAR(column("Оплата за престиж"), column("Основна оплата") * column("Престиж, %") / 100, 1e-6);
}

// The two ends of the range come from separate calls, so teacher_forms() has to give the same
// container each time.
INSTANTIATE_TEST_SUITE_P(Forms, SheetRow, ::testing::ValuesIn(teacher_forms().begin(), teacher_forms().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
