// The tariffication list: amounts rounded to kopecks from the statement's
// texts, its rows and totals, the spreadsheets a Ukrainian office sums, and
// the files written beside the statement.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "number_text/number_text.h"
#include "official_list/html_text.h"
#include "official_list/kopecks.h"
#include "official_list/list_csv.h"
#include "official_list/list_figures.h"
#include "official_list/list_files.h"
#include "official_list/list_html.h"
#include "official_list/list_table.h"
#include "official_list/read_list.h"
#include "pay/teacher_block.h"
#include "sheet/csv_line.h"
#include "sheet/sheet_columns.h"
#include "tests/compose_input.h"
#include "tests/csv_reader.h"
#include "tests/duty_names.h"
#include "tests/list_teachers.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

// Follows an amount of the tariffication list from the digits of one figure to the files on disk.
// Teachers come from historian() or varied_teachers(); list_teacher_of gives them their written
// figures, list_in_kopecks rounds these into a table, and list_html, list_csv and write_list_files
// turn that into output. Other tests compose the statement's bytes and take them back through
// read_list or stream_list. Amounts are whole hundredths, so cells and totals compare exactly. A
// table's rows are of use only while its problem is empty, so tests that expect a good table often
// assert that first.
struct RoundingCase {
    const char* figure;
    // Empty where the figure must be refused, being no number or too large.
    std::optional<Hundredths> kopecks;
};

TEST(Kopecks, AreRoundedHalfUpFromTheWrittenDigits) {
    // The rounding works on the text: 209.549999999999 has 9 as its third decimal, so 20954 goes
    // up to 20955, while .00499999999999 has 4 there and gives 0. An exponent moves the point
    // first. The upper bound is that of 64 bits: 9.2E16 makes 9.2E18 kopecks, just below the
    // largest value of about 9.22E18, and 1E17 would make 1E19.
    const RoundingCase cases[] = {
        {" 1536.7", 153670},
        {" .5", 50},
        {" 0", 0},
        {"-0", 0},
        {" 450.144444444444", 45014},
        {" 209.549999999999", 20955},  // the third decimal decides, not the ones after it
        {" .005", 1},
        {" .00499999999999", 0},
        {" 2.675", 268},  // the double nearest 2.675 is below it
        {" 1.005", 101},
        {" 99.995", 10000},
        {"-.005", -1},  // a negative amount rounds as its magnitude
        {"-1536.705", -153671},
        {" 1.5E15", 150000000000000000},
        {" 1E-16", 0},
        {" 9.2E16", 9200000000000000000},
        {" 1E17", std::nullopt},  // more kopecks than a total can hold
        {" 1.5E+20", std::nullopt},
        {" inf", std::nullopt},
        {" nan", std::nullopt},
        {"", std::nullopt},
        {" 1,5", std::nullopt},
        {" 1.2.3", std::nullopt},
        {"-", std::nullopt},
        {" 12 ", 1200},
    };
    for (const RoundingCase& c : cases) EXPECT_EQ(hundredths_of(c.figure), c.kopecks) << '"' << c.figure << '"';
}

TEST(Kopecks, AreWrittenWithADecimalCommaAndThousandsApart) {
    // Both ends of the range are written out. The lowest value has no positive counterpart in 64
    // bits, so a writer that simply negated it would overflow.
    constexpr Hundredths most = std::numeric_limits<Hundredths>::max();
    const std::pair<Hundredths, const char*> money[] = {
        {153670, "1_536,70"},
        {5, "0,05"},
        {0, "0,00"},
        {-153670, "-1_536,70"},
        {99999, "999,99"},
        {100000, "1_000,00"},
        {100000000, "1_000_000,00"},
        {most, "92_233_720_368_547_758,07"},
        {-most - 1, "-92_233_720_368_547_758,08"},
    };
    for (const auto& [kopecks, text] : money) EXPECT_EQ(money_text(kopecks, "_"), text);
    // With an empty separator the thousands run together, the form the spreadsheet's amounts take.
    EXPECT_EQ(money_text(153670, {}), "1536,70");
    // Hours drop the zeros at their end, unlike money: 1350 gives 13,5 and 1800 gives 18, but 5
    // hundredths need both places.
    const std::pair<Hundredths, const char*> hours[] = {
        {1350, "13,5"}, {1800, "18"}, {5, "0,05"}, {-200, "-2"}, {0, "0"}};
    for (const auto& [hundredths, text] : hours) EXPECT_EQ(hours_text(hundredths), text);
}

TEST(Kopecks, TotalsRefuseToOverflow) {
    // One below the limit: the first kopeck fits, the second is refused and leaves the total as it
    // was. The lower end is tried the same way.
    Hundredths total = std::numeric_limits<Hundredths>::max() - 1;
    EXPECT_TRUE(add_hundredths(total, 1));
    EXPECT_FALSE(add_hundredths(total, 1));
    EXPECT_EQ(total, std::numeric_limits<Hundredths>::max());
    total = std::numeric_limits<Hundredths>::min();
    EXPECT_FALSE(add_hundredths(total, -1));
}

// Working rate 1397, history 9, nothing and 4.5: lessons 698.5 and 349.25.
TeacherInput historian() {
    TeacherInput t;
    t.name = "Коваль Іван";
    t.service = {"12", "3", ""};
    t.subjects[4] = {true, {"9", "", "4.5"}, {}};
    return t;
}

// Finds a column by the heading as a reader sees it, so that the tests do not depend on column
// numbers. A heading that is not found fails the test without stopping it, and the caller goes on
// with column 0.
std::size_t column(std::string_view heading) {
    const auto columns = list_columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string plain(columns[i].heading);
        // Headings may hold soft hyphens, which let a long word break in a narrow column. Such a
        // hyphen takes two bytes in UTF-8, hence the 2; without their removal a plain heading
        // would not match.
        for (std::size_t at; (at = plain.find("\u00AD")) != std::string::npos;) plain.erase(at, 2);
        if (plain == heading) return i;
    }
    ADD_FAILURE() << "no column " << heading;
    return 0;
}

TEST(ListTable, GathersEachTeachersFiguresIntoTheFormsColumns) {
    TeacherInput senior = historian();
    senior.name = "Бойко Ганна";
    senior.senior = true;
    senior.category = "І категорія";  // 1678 × 1.1 = 1845.8000000000002
    senior.class_teacher = true;
    senior.primary_classes = true;
    // The primary classes' hours join those of stage I, so 9 + 5 gives the 1400 hundredths
    // expected below.
    senior.primary_hours = "5";
    senior.duties[cabinet] = {true, "15"};
    senior.duties[sports] = {true, "10"};
    senior.duties[additional] = {true, "-5"};
    const ListTable table = list_in_kopecks({list_teacher_of(historian()), list_teacher_of(senior)});
    // The problem's text is read only when the assertion fails, so dereferencing it in the message
    // is right although it is empty on success.
    ASSERT_FALSE(table.problem) << *table.problem;
    ASSERT_EQ(table.rows.size(), 2U);
    const auto& first = table.rows[0];
    EXPECT_EQ(first[0].text, "1");
    EXPECT_EQ(first[column("Педагогічний стаж")].text, "12 р. 3 міс.");
    // A teacher without a post is still called a teacher in the post's column.
    EXPECT_EQ(first[column("Посада")].text, "вчитель");
    EXPECT_EQ(first[column("Розряд")].text, "10");
    EXPECT_EQ(first[column("Освіта")].text, "");
    EXPECT_EQ(first[column("за розрядом")].value, 139700);
    EXPECT_EQ(first[column("з надбавками")].value, 139700);
    EXPECT_EQ(first[column("1–4 кл., год.")].value, 900);
    EXPECT_EQ(first[column("1–4 кл., грн")].value, 69850);
    EXPECT_EQ(first[column("10–11 кл., год.")].value, 450);
    EXPECT_EQ(first[column("10–11 кл., грн")].value, 34925);
    EXPECT_EQ(first[column("Кількість ставок")].value, 75);  // 13.5 hours ÷ 18
    EXPECT_EQ(first[column("Предмети, години на тиждень")].text, "Історія 13,5");
    EXPECT_EQ(first[column("престижність")].value, 20955);  // 1047.75 × 20 %
    const auto& second = table.rows[1];
    EXPECT_EQ(second[column("Категорія, звання")].text, "І категорія, старший вчитель");
    EXPECT_EQ(second[column("Розряд")].text, "13");
    EXPECT_EQ(second[column("Предмети, години на тиждень")].text, "Історія 13,5; Початкові класи 5");
    // A tenth of 1678, the rate of the category, is 167.80; added to it, this gives the 1845.80 of
    // the next line, the base of the percentages below.
    EXPECT_EQ(second[column("за старшого вчителя")].value, 16780);
    EXPECT_EQ(second[column("з надбавками")].value, 184580);
    EXPECT_EQ(second[column("1–4 кл., год.")].value, 1400);
    // The primary classes' 5 hours count here too, on top of the 13.5 of history.
    EXPECT_EQ(second[column("Кількість ставок")].value, 103);      // 18.5 hours ÷ 18 = 1.0277…
    EXPECT_EQ(second[column("перевірка зошитів")].value, 27687);   // 276.87 of the primary classes
    EXPECT_EQ(second[column("класне керівництво")].value, 36916);  // a fifth with the primary classes
    EXPECT_EQ(second[column("спортивна робота")].value, 18458);    // 10 %
    EXPECT_EQ(second[column("додаткова робота")].value, -9229);    // -5 %
    // Rates and hours are summed along with the pay: under the working rate the total is 139700 +
    // 184580 = 324280. Text columns have nothing to sum.
    for (std::size_t c = 0; c < list_columns().size(); ++c)
        if (list_columns()[c].kind != CellKind::Text) {
            EXPECT_EQ(table.totals[c], first[c].value + second[c].value);
        }
}

// Rounded on their own, a row's items and its exact total part by a kopeck
// in some rows of any long list: the total is the items' sum, each total of
// "Разом" its column's, and the statement's own sum stands under the table.
TEST(ListTable, EveryTotalIsTheSumOfThePrintedCells) {
    std::vector<ListTeacher> list;
    for (const TeacherInput& t : varied_teachers(60)) list.push_back(list_teacher_of(t));
    const ListTable table = list_in_kopecks(list);
    ASSERT_FALSE(table.problem) << *table.problem;
    const auto columns = list_columns();
    // Counts the rows where the exact total, rounded once, is not the sum of the rounded items.
    // Two items of 0.005 show how that comes about: each rounds to 1 kopeck and they make 2, while
    // their exact sum 0.01 is 1.
    std::size_t parted = 0;
    for (std::size_t n = 0; n < list.size(); ++n) {
        Hundredths items = 0;
        // The accrued columns are those a row's total is made of; the others are printed but do
        // not enter it.
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].accrued) items += table.rows[n][c].value;
        EXPECT_EQ(table.rows[n][list_total_column].value, items) << list[n].input.name;
        // The comparison adds 1 or 0. A total that could not be read would count as parted too,
        // since an empty optional equals no value.
        parted += hundredths_of(list[n].figures.total_accrued) != items;
    }
    // Without one such row the sample could not tell the two ways of totalling apart, and the
    // check of the row totals would prove little.
    EXPECT_GT(parted, 0U) << "no row where rounding the exact total would differ";
    for (std::size_t c = 0; c < columns.size(); ++c) {
        Hundredths sum = 0;
        for (const auto& row : table.rows) sum += row[c].value;
        EXPECT_EQ(table.totals[c], sum) << columns[c].heading;
    }
    // The statement's sum is kept as text between additions and compared digit by digit. The
    // teachers are therefore added in the list's own order, as sums of doubles may depend on it in
    // their last digits.
    std::string statement = num_to_text(0);
    for (const ListTeacher& t : list) add_to_total(statement, text_to_num(t.figures.total_accrued));
    EXPECT_EQ(table.statement_total, statement);
}

TEST(ListTable, SaysWhereItsGrandTotalPartsFromTheStatements) {
    ListTable table = list_in_kopecks({list_teacher_of(historian())});
    // The values are set by hand to fix the gap. The statement's sum rounds to 51124729 kopecks
    // and the list has 51124738, nine more; twenty figures, each off by half a kopeck at most, can
    // part by ten, so rounding is enough to explain it.
    table.statement_total = " 511247.290896534";
    table.totals[list_total_column] = 51124738;
    table.rounded_figures = 20;  // up to ten kopecks apart
    const auto difference = totals_difference(table);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->statement, "511247,290896534");
    // The statement's sum is quoted with all its digits and the list's in kopecks. U+202F is a
    // narrow space that does not break, so the amount stays on one line.
    EXPECT_NE(list_html({}, table).find("<p class=\"difference\">Сума всіх зарплат у файлі тарифікації — "
                                        "511247,290896534 грн, у списку — 511\u202F247,38 грн: "),
              std::string::npos);
    table.totals[list_total_column] = 51124729;  // the same to the kopeck
    // The two are compared after rounding, so the digits past the kopeck in the statement's sum
    // make no difference, and the page has no note.
    EXPECT_FALSE(totals_difference(table));
    EXPECT_EQ(list_html({}, table).find("class=\"difference\""), std::string::npos);
}

// A block whose total accrued was changed by hand is named in the list's note
// in the district's words, and the difference is not put down to rounding.
TEST(ListTable, NamesABlockEditedByHandInItsNote) {
    // Two whole blocks one after the other, the same teacher under two names, so their amounts are
    // equal until the second is edited.
    std::string statement = compose_input(historian(), {}).bytes + compose_input(
                                                                       [] {
                                                                           TeacherInput t = historian();
                                                                           t.name = "Мороз Ольга";
                                                                           return t;
                                                                       }(),
                                                                       {})
                                                                       .bytes;
    // her total accrued, 1466.85, made 1000 грн more
    const std::string label = to_cp1251("Всього нараховано: ").bytes;
    // The search from the end finds the label in the second block. It runs on bytes, which is why
    // the label is put into CP1251 first, as the statement is.
    const std::size_t at = statement.rfind(label) + label.size();
    const std::size_t end = statement.find('\r', at);
    // Makes sure that the right figure is about to be replaced: 1047.75 for lessons with 209.55
    // for prestige and 209.55 for seniority is 1466.85.
    EXPECT_EQ(statement.substr(at, end - at), " 1466.85");
    statement.replace(at, end - at, " 2466.85");
    const ReadList list = read_list(statement);
    ASSERT_FALSE(list.error) << list.error->message();
    const std::string html = list_html({}, list_in_kopecks(list.teachers));
    // The statement's side takes the edited total, 1466.85 + 2466.85 = 3933.70. The list adds up
    // the items, which were not edited, so it has 2 × 1466.85 = 2933.70.
    EXPECT_NE(html.find("<p class=\"difference\">Сума всіх зарплат у файлі тарифікації — 3933,7 грн, у списку — "
                        "2\u202F933,70 грн. Блок вчителя «Мороз Ольга» не складається знову з того, що в ньому "
                        "показано (його, мабуть, виправлено вручну), тож його суми взято так, як їх записано.</p>"),
              std::string::npos)
        << html.substr(html.find("difference\">"), 600);
    EXPECT_EQ(html.find("округлено"), std::string::npos);
}

// A second window that added a teacher without continuing the list wrote a
// summary of its own teacher alone: the list, made of every block, says so.
TEST(ListTable, NamesASummaryOfAnotherWindowsTeachers) {
    TeacherInput second = historian();
    second.name = "Мороз Ольга";
    // Other hours than the first teacher's, so that her pay alone differs from his and from the
    // sum of both.
    second.subjects[4].hours = {"2", "", ""};
    const std::string second_block = compose_input(second, {}).bytes;
    // Taken from the block as read, so the summary below repeats her total to the digit, leading
    // blank included.
    const std::string total = read_list(second_block).teachers.at(0).figures.total_accrued;
    const std::string summary = to_cp1251(
                                    "Сума всіх ставок:   1397\r\nСума всіх уроків І ст.  : 2\r\n"
                                    "Сума всіх уроків ІІ ст. :0\r\nСума всіх уроків ІІІ ст.:0\r\n"
                                    "Сума всіх зарплат: " +
                                    total + "\r\n")
                                    .bytes;
    const ReadList list = read_list(compose_input(historian(), {}).bytes + second_block + summary);
    ASSERT_FALSE(list.error) << list.error->message();
    // The closing sum is kept as text, just as the statement wrote it, because the note quotes it.
    EXPECT_EQ(list.closing_salaries, std::optional<std::string>(total));
    TempFolder folder;
    ListHeading heading;
    heading.school = "ЗОШ № 1";
    const ListFilesResult written = write_list_files(folder.path(), heading, list.teachers, list.closing_salaries);
    ASSERT_TRUE(written.problems.empty()) << written.problems[0];
    EXPECT_NE(read_bytes(list_document_path(folder.path(), heading.school))
                  .find("Підсумок у кінці файлу тарифікації («Сума всіх зарплат: " + total.substr(1) +
                        "») записано за вчителями, доданими в тому вікні, а не за всім списком (мабуть, без «Файл → "
                        "Продовжити тарифікацію…»): список складено з блоків вчителів."),
              std::string::npos);
    // the same summary closing a list of her alone says nothing of it
    const ReadList own = read_list(second_block + summary);
    // Here the closing sum and the sum of the blocks are the same, and the document written over
    // the earlier one must not bear the note.
    ASSERT_EQ(own.teachers.size(), 1U);
    write_list_files(folder.path(), heading, own.teachers, own.closing_salaries);
    EXPECT_EQ(read_bytes(list_document_path(folder.path(), heading.school)).find("Підсумок у кінці"),
              std::string::npos);
}

// The list read a teacher at a time makes the same spreadsheet, the same
// date and the same files, to the byte, as the list that keeps every
// teacher: a title starts it again, a summary closes it, a block edited by
// hand keeps its figures as written.
TEST(StreamedList, MakesTheFilesTheKeptListMakes) {
    const std::string first = compose_input(historian(), {}).bytes;
    TeacherInput other = historian();
    other.name = "Мороз Ольга";
    // This block bears a date of service while the first has only its length, so the list's date
    // is compared over a mixture of both.
    other.service_date = {"02", "09", "2019"};
    other.subjects[4].hours = {"2", "7", ""};
    std::string edited = compose_input(other, {}).bytes;
    const std::string label = to_cp1251("Всього нараховано: ").bytes;
    const std::size_t at = edited.rfind(label) + label.size();
    // The total no longer follows from the block's items, so the cases holding this block also
    // compare how both ways report an edited one.
    edited.replace(at, edited.find('\r', at) - at, " 9999.99");
    const std::string title = to_cp1251("Тарифікація ЗОШ № 1\r\n-----------\r\n").bytes;
    const std::string summary = to_cp1251(
                                    "Сума всіх ставок:   1397\r\nСума всіх уроків І ст.  : 2\r\n"
                                    "Сума всіх уроків ІІ ст. :0\r\nСума всіх уроків ІІІ ст.:0\r\n"
                                    "Сума всіх зарплат: 123.45\r\n")
                                    .bytes;
    // Titles and summaries are placed wherever they could change which blocks belong to the list.
    // After "a title alone" nothing follows the title, and "cut off" ends halfway through a block;
    // there the two ways need only agree, whatever they find.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"two teachers", first + edited},
        {"a title between them", first + title + edited + first},
        {"a summary closing them", title + first + edited + summary},
        {"a summary before a title", first + summary + title + edited},
        {"a title alone", first + title},
        {"cut off", first + edited.substr(0, edited.size() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadList kept = read_list(c.bytes);
        ListHeading heading;
        heading.school = "ЗОШ № 1";
        // This first pass gathers the sheet, the date and the totals. Its result is needed by
        // each_list_row, which goes through the same bytes again for the rows, so the order of the
        // two calls is fixed.
        const StreamedList streamed = stream_list(c.bytes, {.sheet = true, .table = heading.grades});
        EXPECT_EQ(streamed.teachers, kept.teachers.size());
        EXPECT_EQ(streamed.sheet, statement_sheet(kept));
        EXPECT_EQ(streamed.as_of, default_as_of(kept.teachers));
        EXPECT_EQ(streamed.closing_salaries, kept.closing_salaries);
        EXPECT_EQ(streamed.error.has_value(), kept.error.has_value());
        // The same grades go to both ways, since the text of the grade column depends on them.
        const ListTable table = list_in_kopecks(kept.teachers, heading.grades);
        EXPECT_EQ(streamed.table.totals, table.totals);
        EXPECT_EQ(streamed.table.edited, table.edited);
        EXPECT_EQ(streamed.table.statement_total, table.statement_total);
        EXPECT_EQ(streamed.table.rounded_figures, table.rounded_figures);
        // The streamed table has totals but no rows, so its rows must be asked for through
        // each_list_row.
        EXPECT_TRUE(streamed.table.rows.empty());
        std::size_t n = 0;
        // The assertion guards the index into the kept rows; in a lambda it leaves only this call.
        // The count after the loop catches rows that were not delivered.
        each_list_row(c.bytes, streamed, heading.grades, [&](const std::vector<ListCell>& row) {
            ASSERT_LT(n, table.rows.size());
            for (std::size_t i = 0; i < row.size(); ++i) {
                EXPECT_EQ(row[i].text, table.rows[n][i].text) << n << ", " << i;
                EXPECT_EQ(row[i].value, table.rows[n][i].value) << n << ", " << i;
            }
            ++n;
        });
        EXPECT_EQ(n, table.rows.size());
        // Two folders, because both ways write under the same file names; the files are then
        // paired by name.
        TempFolder one, two;
        const ListFilesResult by_teachers = write_list_files(one.path(), heading, kept.teachers, kept.closing_salaries);
        // The writer gets a function in place of rows. A call to it reads the bytes from their
        // start, so a further pass needs no rows kept in memory. It refers to the bytes and to the
        // first pass's result, which must outlive it.
        const EachListRow rows = [&](const ListRow& take) { each_list_row(c.bytes, streamed, heading.grades, take); };
        const ListFilesResult by_rows =
            write_list_files(two.path(), heading, streamed.table, rows, streamed.closing_salaries);
        EXPECT_EQ(by_rows.problems, by_teachers.problems);
        ASSERT_EQ(by_rows.written.size(), by_teachers.written.size());
        // The files are compared byte by byte, the document and the spreadsheet alike.
        for (const auto& file :
             {list_document_path(one.path(), heading.school), list_sheet_path(one.path(), heading.school)})
            EXPECT_EQ(read_bytes(two.path() / file.filename()), read_bytes(file)) << file;
    }
}

// The raise stands in the working rate a block writes, which the list's rate
// and the spreadsheet's take; the block composes again, so the row is exact.
TEST(ListTable, TakesTheRaisedRateOfABlockWithARaise) {
    const std::string block =
        read_bytes(std::filesystem::path(TARIFF_GOLDEN_DIR) / "raise/senior_director_club_40.txt");
    const ReadList list = read_list(block);
    ASSERT_FALSE(list.error) << list.error->message();
    ASSERT_EQ(list.teachers.size(), 1U);
    const ListTable table = list_in_kopecks(list.teachers);
    ASSERT_FALSE(table.problem) << *table.problem;
    const auto& row = table.rows[0];
    EXPECT_EQ(row[column("Посада")].text, "Директор, вчитель");
    EXPECT_EQ(row[column("Розряд")].text, "14, 15");  // the category's box and the posts'
    // The raise is 40 % of the category's rate, 1806 × 0.4 = 722.40, and the senior supplement a
    // tenth of the same rate before the raise, 180.60. Together they make the working rate: 1806 +
    // 722.40 + 180.60 = 2709.
    EXPECT_EQ(row[column("за розрядом")].value, 180600);
    EXPECT_EQ(row[column("підвищення")].value, 72240);
    EXPECT_EQ(row[column("за старшого вчителя")].value, 18060);
    EXPECT_EQ(row[column("з надбавками")].value, 270900);
    EXPECT_EQ(row[column("Посадовий оклад, грн")].value, 57736);  // 20 % of 2062 raised by 40 %
    EXPECT_EQ(row[column("Кількість ставок")].value, 120);        // 18 hours and a fifth of a rate
    // The first item is the lessons: 18 hours are a full load, so they pay the whole working rate.
    EXPECT_EQ(row[list_total_column].value, 270900 + 57736 + 67725 + 43462 + 74420);
    // The grades can be given by the caller: the highest category takes the fifth number, so 14
    // becomes 12, and the posts take the sixth, so 15 becomes 16. The amounts do not depend on
    // them.
    EXPECT_EQ(list_in_kopecks(list.teachers, {8, 9, 10, 11, 12, 16}).rows[0][column("Розряд")].text, "12, 16");
    // The byte order mark is cut off before reading, or it would become part of the first heading.
    const std::vector<CsvRecord> sheet = read_csv(statement_sheet(list).substr(utf8_bom.size()));
    ASSERT_EQ(sheet.size(), 2U);
    // The place is looked up by heading, so a column added before it does not disturb the test.
    const auto rate = std::ranges::find(sheet[0], std::string("Ставка")) - sheet[0].begin();
    EXPECT_EQ(sheet[1].at(static_cast<std::size_t>(rate)), "2709");
}

TEST(ListTable, RefusesAFigureItCannotRound) {
    ListTeacher t = list_teacher_of(historian());
    // One such figure refuses the whole list, as a total without it would be wrong. The message
    // quotes it with its leading blank, so that it can be found in the statement.
    t.figures.duties[cabinet] = " inf";
    const ListTable table = list_in_kopecks({list_teacher_of(historian()), t});
    ASSERT_TRUE(table.problem);
    EXPECT_EQ(
        *table.problem,
        "Тарифікаційний список не складено: число « inf» у блоці вчителя «Коваль Іван» не вдалося прочитати "
        "або воно завелике для суми в копійках. Виправте цей рядок у файлі тарифікації і складіть список ще раз.");
    // 9E16 makes 9E18 kopecks, which still fits into 64 bits, so one such row passes. Two of them
    // make 1.8E19, and the refusal names the column whose total is too large.
    t.figures.duties[cabinet] = " 9E16";
    ListTeacher twin = t;
    // value_or turns a missing problem into an empty text, so the check fails cleanly where a
    // dereference would be undefined.
    EXPECT_NE(list_in_kopecks({t, twin}).problem.value_or("").find("підсумок стовпця «кабінет» завеликий"),
              std::string::npos);
}

TEST(HtmlText, WritesMarkupCharactersAsReferences) {
    // The ampersand has to be replaced once and not again in the references themselves, or "&lt;"
    // would come out as "&amp;lt;".
    EXPECT_EQ(html_escaped("<b>Гончар & \"Ко\" 'А'</b>"), "&lt;b&gt;Гончар &amp; &quot;Ко&quot; &#39;А&#39;&lt;/b&gt;");
}

TEST(ListHtml, SignsWhereNamesAreGivenAndLeavesLinesWhereNot) {
    const ListTable table = list_in_kopecks({list_teacher_of(historian())});
    // Counts how often a piece stands in the page, as the tests below need the number of blank
    // lines and not just whether there is one.
    const auto count = [](const std::string& html, std::string_view what) {
        std::size_t n = 0;
        for (std::size_t at = html.find(what); at != std::string::npos; at = html.find(what, at + 1)) ++n;
        return n;
    };
    const std::string blank = list_html(ListHeading{}, table);
    EXPECT_NE(blank.find("<p>ЗАТВЕРДЖУЮ</p><p>Директор</p>"), std::string::npos);
    // the head, the school, the chair and three members to write in by hand
    EXPECT_EQ(count(blank, R"(<span class="name"></span>)"), 6U);
    EXPECT_NE(blank.find("станом на <span class=\"line\"></span>"), std::string::npos);

    ListHeading named;
    named.head_name = "Петренко М. І.";
    // Quotes and angle brackets in the name show that the heading is escaped on its way into the
    // page.
    named.school = "ЗОШ \"Надія\" <№ 5>";
    named.as_of = "01.09.2024";
    named.commission_chair = "Сидоренко О. В.";
    // One member given takes the place of the three blank lines, so no empty name is left anywhere
    // on the page.
    named.commission_members = {"Кравченко Н. П."};
    const std::string html = list_html(named, table);
    EXPECT_EQ(count(html, R"(<span class="name"></span>)"), 0U);
    EXPECT_NE(html.find("педагогічних працівників: ЗОШ &quot;Надія&quot; &lt;№ 5&gt;</p>"), std::string::npos);
    EXPECT_NE(html.find("станом на 01.09.2024</p>"), std::string::npos);
    EXPECT_NE(html.find(R"(<span class="line"></span> Кравченко Н. П.)"), std::string::npos);
}

// A list at the grid of 2026 under its raise, too wide for one sheet: its
// columns as wide as its figures and words, the columns from the notebook
// checking on on a continuation sheet after the number and the name, the
// sheet's number in the page's margin, and the note on the sums above the
// table on the screen and on a page of its own after the signatures.
TEST(ListHtml, PutsWhatThePageCannotHoldOnAContinuationSheet) {
    // The scale is handed to list_teacher_of for the director and the teachers alike, so the rows
    // are wide in the same way.
    RateScale scale;
    scale.category_rates = {"6315", "6836", "7374", "7877", "8397"};
    scale.post_rate = "8953";
    scale.raise_percent = "40";
    TeacherInput director = historian();
    director.name = "Костянтинопольська Олександра Володимирівна";
    director.category = "Вища категорія";
    director.post = 0;
    director.administration = true;
    director.post_percent = "100";
    director.class_teacher = true;
    TeacherInput teacher = historian();
    teacher.duties[cabinet] = {true, "10"};
    teacher.duties[additional] = {true, "25"};
    std::vector<ListTeacher> teachers;
    // One input is used again under three names; its figures are made inside the loop, after the
    // name has been set.
    for (const char* name : {"Коваль Іван", "Бойко Ганна", "Мороз Ольга"}) {
        teacher.name = name;
        teachers.push_back(list_teacher_of(teacher, scale));
    }
    // The director is made from another input and put in front, so she takes the first row.
    teachers.insert(teachers.begin(), list_teacher_of(director, scale));
    ListTable table = list_in_kopecks(teachers);
    ASSERT_FALSE(table.problem) << *table.problem;
    // Without a difference the page has no note, and there would be nothing whose place could be
    // checked.
    add_to_total(table.statement_total, 0.01);  // the statement's own sum, a kopeck apart from the list's
    ListHeading heading;
    heading.school = "ЗОШ № 5";
    heading.as_of = "01.09.2026";
    const std::string html = list_html(heading, table);
    EXPECT_TRUE(matches_golden("list/continued_sheet.html", html));
    // A piece that is not found gives the largest possible position, so a page without the note
    // above the table fails this check.
    EXPECT_LT(html.find("<div class=\"on-screen\"><p class=\"difference\">"), html.find("<table>"));
    EXPECT_LT(html.find("<div class=\"signatures\">"), html.find("<div class=\"reference\">"));
}

TEST(ListHeading, TheSchoolYearIsTheDatesAugustToJuly) {
    // The year turns on 1 August: 31.07.2027 still belongs to 2026/2027 and 1.8.2027 begins
    // 2027/2028. A day or month may have one digit, but a month 13, a year of two digits, other
    // separators or words after the date give an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"01.09.2026", "2026/2027"},
        {"01.08.2026", "2026/2027"},
        {"31.12.2026", "2026/2027"},
        {"01.01.2027", "2026/2027"},
        {"31.07.2027", "2026/2027"},
        {"1.8.2027", "2027/2028"},
        {"", ""},
        {"..", ""},
        {"01.13.2026", ""},
        {"01.09.26", ""},
        {"01-09-2026", ""},
        {"01.09.2026 р.", ""},
    };
    for (const auto& [date, year] : cases) EXPECT_EQ(school_year(date), year) << date;
}

TEST(ListHeading, AnEdrpouCodeIsEightDigitsOrNothing) {
    // An empty code is accepted because the field may be left open, and zeros in front count as
    // digits, so the code has to be kept as text.
    for (const char* good : {"", "12345678", "00012345"}) EXPECT_FALSE(edrpou_problem(good)) << good;
    // Blanks are not trimmed or skipped, and the third of these ends in the letter O, not in a
    // zero.
    for (const char* bad : {"1234567", "123456789", "1234567O", " 12345678", "12 345 678"})
        EXPECT_TRUE(edrpou_problem(bad)) << bad;
    EXPECT_EQ(edrpou_problem("1234"),
              "Поле «Код ЄДРПОУ»: код має складатися з восьми цифр (або залиште поле порожнім), а вписано «1234».");
    ListHeading heading;
    heading.school = "ЗОШ № 5";
    heading.edrpou = "1234";
    TempFolder folder;
    // The code is checked before a file is opened, so a refusal leaves nothing half written and
    // its one message carries the field's own explanation.
    const ListFilesResult refused = write_list_files(folder.path(), heading, {list_teacher_of(historian())});
    ASSERT_EQ(refused.problems.size(), 1U);
    EXPECT_EQ(refused.problems[0], "Тарифікаційний список не записано. " + *edrpou_problem("1234"));
    EXPECT_TRUE(refused.written.empty());
}

TEST(ListHtml, TheHeadingNamesTheInstitutionItsCodeAndTheSchoolYear) {
    const ListTable table = list_in_kopecks({list_teacher_of(historian())});
    ListHeading h;
    h.school = "ЗОШ № 5";
    // January comes before August, so the date belongs to the school year begun in 2026.
    h.as_of = "05.01.2027";
    EXPECT_NE(list_html(h, table).find("педагогічних працівників: ЗОШ № 5</p>\n<p class=\"school\">код за ЄДРПОУ "
                                       "<span class=\"line\"></span></p>\n<p class=\"date\">на 2026/2027 навчальний "
                                       "рік, станом на 05.01.2027</p>"),
              std::string::npos);
    // The full name takes the place of the short one in the heading, escaped in the same way.
    h.full_name = "Загальноосвітня школа І-ІІІ ступенів № 5 <м. Зорелуг>";
    h.edrpou = "02147483";
    // The school year is worked out from this date, so without it both the year and the date
    // become lines to fill in by hand.
    h.as_of = "";
    EXPECT_NE(list_html(h, table).find("педагогічних працівників: Загальноосвітня школа І-ІІІ ступенів № 5 &lt;м. "
                                       "Зорелуг&gt;</p>\n<p class=\"school\">код за ЄДРПОУ 02147483</p>\n<p "
                                       "class=\"date\">на <span class=\"line\"></span> навчальний рік, станом на "
                                       "<span class=\"line\"></span></p>"),
              std::string::npos);
}

TEST(ListCsv, AmountsAndHoursHaveADecimalCommaAndTextsKeepTheGuard) {
    TeacherInput t = historian();
    // A spreadsheet would take a text beginning with "=" for a formula; the apostrophe expected in
    // front of it below keeps it a text.
    t.name = "=2+3";
    const ListTable table = list_in_kopecks({list_teacher_of(t)});
    const std::vector<CsvRecord> records = read_csv(list_csv(table).substr(utf8_bom.size()));
    // the sheet's place of a column of the list: those not paid in it are left out
    const std::vector<std::size_t> shown = shown_list_columns(table);
    // Hides the function of the same name and builds on it: the list's column is looked up among
    // the shown ones, and its place there is its field in the sheet.
    const auto column = [&](std::string_view heading) {
        return static_cast<std::size_t>(std::ranges::find(shown, testing::column(heading)) - shown.begin());
    };
    // The headings, the one teacher and the row of totals, which with a single teacher repeats her
    // amounts.
    ASSERT_EQ(records.size(), 3U);
    // the groups a summing sheet finds its columns by
    EXPECT_EQ(records[0][column("1–4 кл., год.")], "Тижневе навантаження, годин: 1–4 кл.");
    EXPECT_EQ(records[0][column("1–4 кл., грн")], "Оплата за місяць, грн: 1–4 кл.");
    EXPECT_EQ(records[0][column("Посадовий оклад, грн")], "Оплата за місяць, грн: посадовий оклад");
    EXPECT_EQ(records[0][column("кабінет")], "Доплати й надбавки, грн: кабінет");
    EXPECT_EQ(records[0][shown.size() - 1], "Всього на місяць, грн");
    EXPECT_EQ(records[0].back(), "Всього на місяць, грн");  // the last column of a list without other posts
    EXPECT_EQ(records[1][1], "'=2+3");
    EXPECT_EQ(records[1][column("з надбавками")], "1397,00");
    EXPECT_EQ(records[1][column("10–11 кл., год.")], "4,5");
    EXPECT_EQ(records[1][column("10–11 кл., грн")], "349,25");
    EXPECT_EQ(records[1][column("Кількість ставок")], "0,75");
    EXPECT_EQ(records[2][1], "Разом");
    EXPECT_EQ(records[2][column("1–4 кл., грн")], "698,50");
}

TEST(ListCsv, CommaAmountsKeepEveryDigitTheStatementWrites) {
    // The decimal point becomes a comma, a missing zero before it is put in and the leading blank
    // goes. Nothing is rounded, and an exponent or a minus before 0 stays as written.
    const std::pair<const char*, const char*> cases[] = {{" .5", "0,5"},
                                                         {"-.5", "-0,5"},
                                                         {" 1536.7", "1536,7"},
                                                         {" 18", "18"},
                                                         {"450.144444444444", "450,144444444444"},
                                                         {" 1.5E15", "1,5E15"},
                                                         {"-0", "-0"}};
    for (const auto& [figure, written] : cases) EXPECT_EQ(comma_amount(figure), written) << figure;
}

// A hand-edited block gives the statement's spreadsheet the row of its figures
// as written: every text and amount the same as the composed block's.
TEST(StatementSheet, RowsOfTheWrittenFiguresAreTheComposedRows) {
    const std::vector<TeacherInput> teachers = varied_teachers(24);
    std::string sheet = sheet_opening();
    for (const TeacherInput& t : teachers) {
        const ListTeacher listed = list_teacher_of(t);
        // This way goes through the figures as the block writes them; the rows made below take the
        // figures straight from composing.
        sheet += sheet_row(teacher_figures(listed), listed.input);
    }
    const std::vector<CsvRecord> records = read_csv(sheet.substr(utf8_bom.size()));
    ASSERT_EQ(records.size(), teachers.size() + 1);
    EXPECT_EQ(records[0], sheet_header());
    const RateScale scale;
    for (std::size_t n = 0; n < teachers.size(); ++n) {
        // Composed from zero totals for each teacher, so a row depends on that teacher alone.
        const TeacherBlock b = compose_teacher(teachers[n], scale, zero_totals());
        std::vector<ShownText> shown;
        for (const auto& c : b.lines.copied_fields()) shown.push_back({c.field, std::string(c.text)});
        const std::vector<std::string> row = sheet_fields({b.figures, shown}, teachers[n]);
        ASSERT_EQ(records[n + 1].size(), row.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The base pay is compared as a number, and the rest to the letter.
            if (records[0][i] != "Основна оплата") {
                EXPECT_EQ(records[n + 1][i], row[i]) << teachers[n].name << ", " << records[0][i];
                continue;
            }
            // no line shows the base pay: summed again from the written items, it may
            // differ from the window's in the last of its 15 digits
            std::string written = records[n + 1][i], composed = row[i];
            // The sheet writes decimal commas, and a number read from text would end at the comma,
            // so both are given points again.
            std::replace(written.begin(), written.end(), ',', '.');
            std::replace(composed.begin(), composed.end(), ',', '.');
            EXPECT_NEAR(text_to_num(written), text_to_num(composed), 1e-9) << teachers[n].name;
        }
    }
}

TEST(ListFiles, AreWrittenBesideTheStatementAndEachFailureIsSaid) {
    TempFolder folder;
    ListHeading heading;
    heading.school = "ЗОШ № 5";
    const std::vector<ListTeacher> list{list_teacher_of(historian())};
    const ListFilesResult written = write_list_files(folder.path(), heading, list);
    EXPECT_TRUE(written.problems.empty());
    ASSERT_EQ(written.written.size(), 2U);
    EXPECT_EQ(written.written[0], list_document_path(folder.path(), "ЗОШ № 5"));
    EXPECT_TRUE(read_bytes(written.written[0]).starts_with("<!DOCTYPE html>"));
    EXPECT_TRUE(read_bytes(list_sheet_path(folder.path(), "ЗОШ № 5")).starts_with(utf8_bom));
    // A third, detailed file under this name must not appear beside the two.
    EXPECT_FALSE(
        std::filesystem::exists(folder.path() / path_from_utf8("Тарифікаційний список ЗОШ № 5 (докладно).csv")));

    // a folder where the document should be: the spreadsheet is still written
    std::filesystem::remove(written.written[0]);
    // A folder of the same name makes the writing fail whatever rights the test runs with, which a
    // write-protected file would not ensure.
    std::filesystem::create_directory(written.written[0]);
    const ListFilesResult blocked = write_list_files(folder.path(), heading, list);
    ASSERT_EQ(blocked.problems.size(), 1U);
    EXPECT_TRUE(
        blocked.problems[0].starts_with("Не вдалося записати файл «" + path_to_utf8(written.written[0]) + "»: "))
        << blocked.problems[0];
    EXPECT_TRUE(
        blocked.problems[0].ends_with(". Файл тарифікації не змінено; усуньте причину і складіть список ще раз."));
    // The one file written is the spreadsheet: a failed document does not stop it.
    EXPECT_EQ(blocked.written.size(), 1U);

    // The school's name becomes part of the file names, where "/" would separate folders, so the
    // list is refused before a file is written.
    heading.school = "5/6";
    const ListFilesResult refused = write_list_files(folder.path(), heading, list);
    ASSERT_EQ(refused.problems.size(), 1U);
    EXPECT_TRUE(refused.problems[0].starts_with("Тарифікаційний список не записано. Назва школи містить символ «/»"));
    EXPECT_TRUE(refused.written.empty());
}

}  // namespace
}  // namespace tariff::testing

namespace tariff::testing {
namespace {

// A teacher who is also a group's educator for 10 hours and a psychologist at
// half a rate: her other posts in a group of their own, their loads among
// her rates; a list where nobody holds another post prints without the group.
TEST(ListTable, ShowsAPersonsOtherPostsInAGroupOfTheirOwn) {
    TeacherInput t = historian();
    t.category = "Вища категорія";
    // The amount's unit depends on the post: the educator's 10 are hours, out of 30 to a rate, and
    // the psychologist's 0.5 is a share of a rate. The words expected below show this as "год."
    // and "ст.".
    t.other_posts = {{{"Вихователь ГПД", "10"}, {"Практичний психолог", "0.5"}}};
    const ListTable table = list_in_kopecks({list_teacher_of(t)});
    ASSERT_FALSE(table.problem) << *table.problem;
    const auto& row = table.rows.at(0);
    EXPECT_EQ(row[list_other_post_columns[0]].text,
              "вихователь групи продовженого дня, 10 год.; практичний психолог, 0,5 ст.");
    // 602 for the group and 903 for the half rate make 1505.
    EXPECT_EQ(row[list_other_post_columns[1]].value, 150500);  // 1806 × 10 / 30 + 1806 × 0.5
    EXPECT_EQ(row[column("Кількість ставок")].value, 158);     // 13.5 ÷ 18 + 10 ÷ 30 + 0.5
    // Prestige and seniority are 20 % of the lessons alone, without the other posts: 1354.50 + 2 ×
    // 270.90 + 1505 = 3401.30.
    EXPECT_EQ(row[list_total_column].value, 340130);  // lessons 1354.5, prestige and seniority 270.9 each, the posts

    const std::vector<CsvRecord> with = read_csv(list_csv(table).substr(utf8_bom.size()));
    const std::vector<CsvRecord> without =
        read_csv(list_csv(list_in_kopecks({list_teacher_of(historian())})).substr(utf8_bom.size()));
    // The posts' words and their pay are the two columns more; they stand just before the total,
    // hence the places counted from the end.
    ASSERT_EQ(with[0].size(), without[0].size() + 2);
    EXPECT_EQ(with[0][with[0].size() - 3], "Інші посади: посади");
    EXPECT_EQ(with[0][with[0].size() - 2], "Інші посади: оплата, грн");
    EXPECT_EQ(with[1][with[1].size() - 2], "1505,00");
    EXPECT_EQ(std::ranges::count(without[0], "Інші посади: посади"), 0);
    EXPECT_EQ(without[0].back(), "Всього на місяць, грн");
}

// The other posts' columns and the supplements' are shown by the one rule: a
// column stands where a row writes its figure, 0 included, and the posts'
// words go with their pay; the others stay out.
TEST(ListTable, ShowsTheColumnsOnlyWhenPaidThatItsRowsWrite) {
    // A case changes one plain teacher through its function, and posts and methodist say which
    // columns must then be shown.
    const struct {
        const char* name;
        void (*typed)(TeacherInput&);
        bool posts;
        bool methodist;
    } cases[] = {
        {"none", [](TeacherInput&) {}, false, false},
        {"a post the table does not hold, paid nothing",
         [](TeacherInput& t) {
             // Its pay is 0, but 0 is a written figure, so the columns stand and the post can be
             // read in the list.
             t.other_posts[1] = {"Сторож", "1"};
         },
         true, false},
        {"the methodist's title alone", [](TeacherInput& t) { t.methodist = true; }, false, true},
        {"both",
         [](TeacherInput& t) {
             t.methodist = true;
             t.other_posts[0] = {"Вихователь ГПД", "10"};
         },
         true, true},
    };
    for (const auto& c : cases) {
        TeacherInput t = historian();
        c.typed(t);
        // The first teacher has neither, so a column has to appear for the sake of the second row
        // alone.
        const ListTable table = list_in_kopecks({list_teacher_of(historian()), list_teacher_of(t)});
        ASSERT_FALSE(table.problem) << c.name << ": " << *table.problem;
        const std::vector<std::size_t> shown = shown_list_columns(table);
        // Exactly one, so a column listed twice fails where it should be shown.
        const auto has = [&](std::size_t column) { return std::ranges::count(shown, column) == 1; };
        EXPECT_EQ(has(list_other_post_columns[0]), c.posts) << c.name;
        EXPECT_EQ(has(list_other_post_columns[1]), c.posts) << c.name;
        EXPECT_EQ(has(column("за вчителя-методиста")), c.methodist) << c.name;
        const std::vector<CsvRecord> sheet = read_csv(list_csv(table).substr(utf8_bom.size()));
        // The headings must match the shown columns in number, since their places are used to find
        // a field in the sheet.
        EXPECT_EQ(sheet[0].size(), shown.size()) << c.name;
        EXPECT_EQ(sheet[0].back(), "Всього на місяць, грн") << c.name;
    }
}

}  // namespace
}  // namespace tariff::testing
