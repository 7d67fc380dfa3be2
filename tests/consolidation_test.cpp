// The district's table made by the real program from a region of schools
// the program wrote: the rows, the states, the totals, and each school's row
// against its own list's "Разом".
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "consolidation/district_files.h"
#include "consolidation/district_table.h"
#include "consolidation/processors.h"
#include "consolidation/school_row.h"
#include "encoding/path_text.h"
#include "replay/json_line.h"
#include "tests/csv_reader.h"
#include "tests/district_region.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

// A figure as the spreadsheet writes it ("1678,00", "12"), in hundredths
// for money and as it is for a count; an empty cell is none.
long long figure(const std::string& cell) {
    std::string digits;
    for (const char c : cell)
        if (c != ',') digits += c;
    return std::stoll(digits);
}

// Columns by their headers.
struct Sheet {
    CsvRecord header;
    std::vector<CsvRecord> rows;  // the totals row last

    std::size_t column(const std::string& heading) const {
        const auto at = std::ranges::find(header, heading);
        EXPECT_NE(at, header.end()) << heading;
        return static_cast<std::size_t>(at - header.begin());
    }
    const CsvRecord& row_named(const std::string& name, std::size_t name_column = 1) const {
        for (const CsvRecord& r : rows)
            if (r.at(name_column) == name) return r;
        ADD_FAILURE() << "no row " << name;
        return rows.back();
    }
};

Sheet sheet(const fs::path& file) {
    std::vector<CsvRecord> records = read_csv(read_bytes(file));
    Sheet s{records.at(0), {records.begin() + 1, records.end()}};
    return s;
}

constexpr std::string_view fund = "Фонд оплати за місяць, грн: ";

// A district column and the list's column it sums.
// Each district column and the list's columns it sums.
const std::vector<std::pair<std::string, std::vector<std::string>>> fund_columns{
    {"за години",
     {"Оплата за місяць, грн: 1–4 кл.", "Оплата за місяць, грн: 5–9 кл.", "Оплата за місяць, грн: 10–11 кл."}},
    {"посадові оклади", {"Оплата за місяць, грн: посадовий оклад"}},
    {"класне керівництво", {"Доплати й надбавки, грн: класне керівництво"}},
    {"перевірка зошитів", {"Доплати й надбавки, грн: перевірка зошитів"}},
    {"кабінет", {"Доплати й надбавки, грн: кабінет"}},
    {"гуртки", {"Доплати й надбавки, грн: гуртки"}},
    {"спортивна і додаткова робота",
     {"Доплати й надбавки, грн: спортивна робота", "Доплати й надбавки, грн: додаткова робота"}},
    {"престижність", {"Доплати й надбавки, грн: престижність"}},
    {"вислуга років", {"Доплати й надбавки, грн: вислуга років"}},
    {"усього", {"Всього на місяць, грн"}},
};

class Consolidation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = new TempFolder;
        make_region(root_->path() / "region", root_->path() / "lists");
        fs::create_directory(root_->path() / "out");
        ProgramRun run({"--consolidate", path_to_utf8(root_->path() / "region/north"),
                        path_to_utf8(root_->path() / "region/south"), "--out", path_to_utf8(root_->path() / "out")},
                       root_->path());
        *end_ = run.wait();
    }
    static void TearDownTestSuite() {
        delete root_;
        root_ = nullptr;
    }
    static fs::path out(std::string_view name) { return root_->path() / "out" / path_from_utf8(name); }
    static Sheet list_of(const std::string& school) {
        return sheet(root_->path() / "lists" / path_from_utf8("Тарифікаційний список " + school + ".csv"));
    }

    static TempFolder* root_;
    static RunEnd* end_;
};

TempFolder* Consolidation::root_ = nullptr;
RunEnd* Consolidation::end_ = new RunEnd;

TEST_F(Consolidation, WritesBothFilesAndTellsEveryFileNotWholeAndSummedOnALineOfItsOwn) {
    ASSERT_EQ(end_->status, 0) << end_->err;
    EXPECT_TRUE(fs::exists(out("Зведена тарифікація.html")));
    std::istringstream lines(end_->out);
    std::vector<std::string> texts;
    for (std::string line; std::getline(lines, line);) {
        const auto parsed = parse_json_object(line);
        ASSERT_TRUE(std::holds_alternative<JsonObject>(parsed)) << line;
        const JsonObject& o = std::get<JsonObject>(parsed);
        ASSERT_EQ(o.size(), 2U) << line;
        EXPECT_EQ(o[0].key, "title");
        texts.push_back(o[1].value);
    }
    ASSERT_EQ(texts.size(), 5U) << end_->out;
    const std::vector<std::pair<std::string, std::string>> told{
        {"ЗОШ № 2.txt» обривається (рядок ", "враховано цілих блоків вчителів: 5"},
        {"Ліцей № 1.txt» після останнього вчителя немає підсумку", "враховано"},
        {"Чужа школа.txt» не такий, який могла записати ця програма (рядок 1: очікувано", "не враховано"},
        {"Гімназія № 3.txt» блоки вчителів «" + std::string(edited_teacher) + "» не складаються знову",
         "як їх записано"},
        {"Зведену тарифікацію записано", "закладів освіти 4, враховано в підсумку 3"},
    };
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_NE(texts[i].find(told[i].first), std::string::npos) << texts[i];
        EXPECT_NE(texts[i].find(told[i].second), std::string::npos) << texts[i];
    }
}

TEST_F(Consolidation, HasARowPerSchoolFolderByFolderWithItsState) {
    const Sheet district = sheet(out("Зведена тарифікація.csv"));
    const std::vector<RegionSchool>& schools = region_schools();
    ASSERT_EQ(district.rows.size(), schools.size() + 1);
    const std::size_t state = district.column("Стан файлу");
    for (std::size_t i = 0; i < schools.size(); ++i) {
        EXPECT_EQ(district.rows[i][0], std::to_string(i + 1));
        EXPECT_EQ(district.rows[i][1], schools[i].school);
        EXPECT_TRUE(district.rows[i][state].starts_with(schools[i].state_opens)) << district.rows[i][state];
    }
    EXPECT_EQ(district.rows.back()[1], "Разом");
}

TEST_F(Consolidation, EachCountedSchoolsRowIsItsOwnListsTotals) {
    const Sheet district = sheet(out("Зведена тарифікація.csv"));
    for (const RegionSchool& school : region_schools()) {
        if (!school.counted) continue;
        SCOPED_TRACE(school.school);
        const CsvRecord& row = district.row_named(school.school);
        const Sheet list = list_of(school.school);
        const CsvRecord& list_totals = list.row_named("Разом");
        for (const auto& [column, sources] : fund_columns) {
            long long sum = 0;
            for (const std::string& c : sources) sum += figure(list_totals[list.column(c)]);
            EXPECT_EQ(figure(row[district.column(std::string(fund) + column)]), sum) << column;
        }
        // the rates and the raise, each the list's own "Разом" cell; no raise shown, none written
        EXPECT_EQ(row[district.column("Кількість ставок")], list_totals[list.column("Кількість ставок")]);
        const std::string& raise = list_totals[list.column("Ставка, грн: підвищення")];
        EXPECT_EQ(row[district.column("Підвищення ставок, грн")], figure(raise) == 0 ? "" : raise);
        EXPECT_EQ(figure(raise) > 0, school.school == "Гімназія № 3");
        // the teachers, their categories and titles counted from the list's own rows
        const std::size_t list_teachers = list.rows.size() - 1;
        EXPECT_EQ(figure(row[district.column("Вчителів")]), static_cast<long long>(list_teachers));
        std::map<std::string, long long> categories;
        long long senior = 0;
        const std::size_t category_column = list.column("Категорія, звання");
        for (std::size_t t = 0; t < list_teachers; ++t) {
            std::string text = list.rows[t][category_column];
            if (const auto at = text.find(", старший вчитель"); at != std::string::npos) {
                ++senior;
                text.erase(at);
            }
            ++categories[text];
        }
        EXPECT_EQ(figure(row[district.column("Старших вчителів")]), senior);
        long long other = 0;
        for (const auto& [text, n] : categories) {
            const auto at = std::ranges::find(district.header, "Кількість вчителів за категоріями: " + text);
            if (at == district.header.end())
                other += n;
            else
                EXPECT_EQ(figure(row[static_cast<std::size_t>(at - district.header.begin())]), n) << text;
        }
        EXPECT_EQ(figure(row[district.column("Кількість вчителів за категоріями: інша")]), other);
    }
    EXPECT_EQ(figure(district.row_named("Ліцей № 1")[district.column("Кількість вчителів за категоріями: інша")]), 1);
}

TEST_F(Consolidation, TotalsAreTheSumsOfTheCountedRowsAndASchoolNotCountedHasNoFigures) {
    const Sheet district = sheet(out("Зведена тарифікація.csv"));
    const CsvRecord& totals = district.rows.back();
    const CsvRecord& foreign = district.row_named("Чужа школа");
    std::size_t figures = 0;
    // after the number, the school and its folder; before the file's state
    for (std::size_t c = district.column("Папка") + 1; c + 1 < district.header.size(); ++c) {
        long long sum = 0;
        for (std::size_t r = 0; r + 1 < district.rows.size(); ++r)
            if (!district.rows[r][c].empty()) sum += figure(district.rows[r][c]);
        EXPECT_EQ(figure(totals[c]), sum) << district.header[c];
        EXPECT_EQ(foreign[c], "") << district.header[c];
        ++figures;
    }
    EXPECT_EQ(figures, 10 + fund_columns.size());
    EXPECT_GT(figure(totals[district.column(std::string(fund) + "усього")]), 0);
}

// A machine's other processors, kept from the process by `taskset`, get no
// workers: fifteen threads on four processors only wait on one another.
TEST(ConsolidationWorkers, AsManyAsTheProcessMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(usable_processors(), static_cast<unsigned>(CPU_COUNT(&all)));
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(usable_processors(), 1U);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

TEST(ConsolidationRefusal, NoStatementReadIsStatus1WithNothingWritten) {
    TempFolder folder, logs;
    std::ofstream(folder.path() / path_from_utf8("Тарифікація Чужа.txt"), std::ios::binary) << "привіт\r\n";
    ProgramRun run({"--consolidate", path_to_utf8(folder.path())}, logs.path());
    const RunEnd end = run.wait();
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.out.find("Зведення не складено"), std::string::npos) << end.out;
    EXPECT_FALSE(fs::exists(folder.path() / path_from_utf8("Зведена тарифікація.csv")));
}

TEST(ConsolidationRefusal, ATableThatCannotBeWrittenIsStatus1) {
    TempFolder folder, logs;
    make_region(folder.path() / "region", folder.path() / "lists");
    fs::create_directory(folder.path() / "region/north" / path_from_utf8("Зведена тарифікація.csv"));
    ProgramRun run({"--consolidate", path_to_utf8(folder.path() / "region/north")}, logs.path());
    const RunEnd end = run.wait();
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.out.find("Не вдалося записати файл"), std::string::npos) << end.out;
}

TEST(ConsolidationRefusal, AFileBusyPastTheLocksWaitIsToldAndCountedNowhere) {
    TempFolder folder, logs;
    make_region(folder.path() / "region", folder.path() / "lists");
    const fs::path south = folder.path() / "region/south";
    const fs::path held = south / path_from_utf8("Тарифікація Гімназія № 3.txt");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(held.c_str(), O_RDONLY);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        (void)!::write(ready[1], "1", 1);
        ::pause();
    }
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ProgramRun run({"--consolidate", path_to_utf8(folder.path() / "region/north"), path_to_utf8(south)}, logs.path());
    const RunEnd end = run.wait();
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(end.status, 0);
    EXPECT_NE(end.out.find("Гімназія № 3.txt» зараз змінює інша програма"), std::string::npos) << end.out;
    const Sheet district = sheet(folder.path() / "region/north" / path_from_utf8("Зведена тарифікація.csv"));
    const CsvRecord& busy = district.row_named("Гімназія № 3");
    EXPECT_TRUE(busy[district.column("Стан файлу")].starts_with("зайнятий")) << busy.back();
    EXPECT_EQ(busy[district.column("Вчителів")], "");
}

// A school's statement written by the program into a folder.
void write_school(const fs::path& folder, const std::string& school, const std::vector<std::string>& teachers) {
    fs::create_directories(folder);
    TempFolder logs;
    std::ofstream replay(logs.path() / "school.jsonl");
    replay << "{\"set\": \"Text1\", \"text\": \"" << school << "\"}\n{\"click\": \"Command1\"}\n";
    for (const std::string& t : teachers)
        replay << "{\"set\": \"Text2\", \"text\": \"" << t << "\"}\n{\"click\": \"Command2\"}\n";
    replay.close();
    ProgramRun({"--dir", folder.string(), "--replay", (logs.path() / "school.jsonl").string()}, logs.path()).wait();
}

fs::path statement_of(const fs::path& folder, const std::string& school) {
    return folder / path_from_utf8("Тарифікація " + school + ".txt");
}

// The folders' district: what the program said, and its spreadsheet.
struct DistrictRun {
    RunEnd end;
    Sheet table;
};

DistrictRun district_of(const std::vector<fs::path>& folders, const fs::path& out) {
    std::vector<std::string> args{"--consolidate"};
    for (const fs::path& f : folders) args.push_back(path_to_utf8(f));
    args.insert(args.end(), {"--out", path_to_utf8(out)});
    TempFolder logs;
    RunEnd end = ProgramRun(args, logs.path()).wait();
    return {std::move(end), sheet(out / path_from_utf8("Зведена тарифікація.csv"))};
}

std::string quoted_path(const fs::path& p) { return "«" + path_to_utf8(p) + "»"; }

// The same statements in two folders count once, each row naming its folder.
// The workbook of one school's statement, read from the folder the command
// runs in, is the golden one byte for byte; the Windows program is held to the
// same bytes (win32_replay_test).
TEST(DistrictWorkbook, OfOneStatementIsTheGoldenBytes) {
    TempFolder folder;
    const fs::path statement = path_from_utf8("Тарифікація ЗОШ № 5.txt");
    fs::copy_file(fs::path(TARIFF_GOLDEN_DIR) / "replay" / "create_add_summary" / "files" / statement,
                  folder.path() / statement);
    const std::string command =
        "cd '" + folder.path().string() + "' && '" + TARIFF_PROGRAM + "' --consolidate . >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(matches_golden("district/one_school.xlsx",
                               read_bytes(folder.path() / path_from_utf8("Зведена тарифікація.xlsx"))));
}

TEST(DistrictTwice, ACopyOfTheSameBytesCountsOnceAndBothPlacesAreNamed) {
    TempFolder root;
    const fs::path north = root.path() / "north", copy = root.path() / "copy";
    write_school(north, "Ліцей № 1", {"Антоненко Анна", "Бондаренко Богдан"});
    write_school(north, "Гімназія № 2", {"Власенко Віра"});
    fs::create_directories(copy);
    for (const std::string school : {"Ліцей № 1", "Гімназія № 2"})
        fs::copy_file(statement_of(north, school), statement_of(copy, school));
    const DistrictRun once = district_of({north}, root.path());
    const DistrictRun twice = district_of({north, copy}, root.path());

    ASSERT_EQ(twice.end.status, 0) << twice.end.out;
    EXPECT_NE(twice.end.out.find("закладів освіти 4, враховано в підсумку 2"), std::string::npos) << twice.end.out;
    EXPECT_EQ(twice.table.rows.back(), once.table.rows.back()) << "the totals are those of one folder";
    const std::string first = quoted_path(statement_of(north, "Ліцей № 1"));
    EXPECT_NE(
        twice.end.out.find("Файл " + quoted_path(statement_of(copy, "Ліцей № 1")) + " має ті самі байти, що й файл " +
                           first + " (це його копія), тож школу «Ліцей № 1» враховано один раз, за файлом " + first),
        std::string::npos)
        << twice.end.out;
    const std::size_t folder = twice.table.column("Папка");
    for (std::size_t r = 0; r + 1 < twice.table.rows.size(); ++r)
        EXPECT_EQ(twice.table.rows[r][folder], path_to_utf8(r < 2 ? north : copy)) << r;
    EXPECT_EQ(twice.table.rows.back()[folder], "");
}

// The same file through a second mount of its folder is the same inode: counted once.
TEST(DistrictTwice, TheSameFileThroughAnotherMountCountsOnce) {
    if (std::system("unshare -m true > /dev/null 2>&1") != 0) GTEST_SKIP() << "no private mount here";
    TempFolder root;
    const fs::path north = root.path() / "north", again = root.path() / "again";
    write_school(north, "Ліцей № 1", {"Антоненко Анна"});
    fs::create_directories(again);
    const fs::path said = root.path() / "said";
    const std::string command = "unshare -m sh -c \"mount --bind '" + north.string() + "' '" + again.string() +
                                "' && exec '" + TARIFF_PROGRAM + "' --consolidate '" + north.string() + "' '" +
                                again.string() + "' --out '" + root.path().string() + "'\" > '" + said.string() +
                                "' 2> /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string out = read_bytes(said);
    EXPECT_NE(out.find("закладів освіти 2, враховано в підсумку 1"), std::string::npos) << out;
    EXPECT_NE(out.find("Файл " + quoted_path(statement_of(again, "Ліцей № 1")) + " — той самий файл, що й " +
                       quoted_path(statement_of(north, "Ліцей № 1")) + " (до нього веде інший шлях)"),
              std::string::npos)
        << out;
}

// Two different lists under one school's name may be two schools: both counted, both named.
TEST(DistrictTwice, TwoDifferentStatementsOfOneNameAreBothCountedAndNamed) {
    TempFolder root;
    const fs::path north = root.path() / "north", south = root.path() / "south";
    write_school(north, "Ліцей № 1", {"Антоненко Анна", "Бондаренко Богдан"});
    write_school(south, "Ліцей № 1", {"Власенко Віра"});
    const DistrictRun run = district_of({north, south}, root.path());
    ASSERT_EQ(run.end.status, 0) << run.end.out;
    EXPECT_NE(run.end.out.find("закладів освіти 2, враховано в підсумку 2"), std::string::npos) << run.end.out;
    EXPECT_NE(run.end.out.find("Школа «Ліцей № 1» стоїть у зведенні не раз, з різними списками: у файлах " +
                               quoted_path(statement_of(north, "Ліцей № 1")) + ", " +
                               quoted_path(statement_of(south, "Ліцей № 1")) + ". Враховано кожен"),
              std::string::npos)
        << run.end.out;
    EXPECT_EQ(run.table.rows.back()[run.table.column("Вчителів")], "3");
}

// A school that lists one person in two blocks (her name typed once with a
// blank after it) counts her once as a teacher and in one category, and
// her two loads in its number of rates; the other school beside it as ever.
TEST(DistrictPersons, APersonInTwoBlocksIsOneTeacherAndBothHerLoads) {
    TempFolder root;
    const fs::path north = root.path() / "north", south = root.path() / "south";
    const auto teaching = [](const std::string& name, const std::string& hours) {
        return name + "\"}\n{\"tick\": \"Check2\"}\n{\"set\": \"Text10\", \"text\": \"" + hours;
    };
    write_school(
        north, "Ліцей № 1",
        {teaching("Антоненко Анна", "18"), teaching("Бондаренко Богдан", "9"), teaching("Антоненко Анна ", "9")});
    write_school(south, "Гімназія № 2", {teaching("Власенко Віра", "18")});
    const DistrictRun run = district_of({north, south}, root.path());
    ASSERT_EQ(run.end.status, 0) << run.end.out;
    const struct {
        std::string school;
        std::string teachers;
        std::string rates;
    } rows[] = {{"Ліцей № 1", "2", "2,00"}, {"Гімназія № 2", "1", "1,00"}, {"Разом", "3", "3,00"}};
    const std::size_t first_category =
        run.table.column("Кількість вчителів за категоріями: " + std::string(categories[0].text));
    for (const auto& r : rows) {
        const CsvRecord& row = run.table.row_named(r.school);
        EXPECT_EQ(row[run.table.column("Вчителів")], r.teachers) << r.school;
        EXPECT_EQ(row[run.table.column("Кількість ставок")], r.rates) << r.school;
        long long by_category = 0;
        for (std::size_t c = first_category; c <= first_category + other_category; ++c) by_category += figure(row[c]);
        EXPECT_EQ(std::to_string(by_category), r.teachers) << r.school << ": each person in one category";
    }
}

// A statement with a second name, in the same folders or not, is counted nowhere.
TEST(DistrictTwice, AHardLinkIsRefusedUnderBothNames) {
    TempFolder root;
    const fs::path north = root.path() / "north", south = root.path() / "south";
    write_school(north, "Ліцей № 1", {"Антоненко Анна"});
    write_school(north, "Гімназія № 2", {"Власенко Віра"});
    fs::create_directories(south);
    fs::create_hard_link(statement_of(north, "Ліцей № 1"), statement_of(south, "Ліцей № 1"));
    const DistrictRun run = district_of({north, south}, root.path());
    ASSERT_EQ(run.end.status, 0) << run.end.out;
    EXPECT_NE(run.end.out.find("закладів освіти 3, враховано в підсумку 1"), std::string::npos) << run.end.out;
    for (const fs::path& f : {statement_of(north, "Ліцей № 1"), statement_of(south, "Ліцей № 1")})
        EXPECT_NE(run.end.out.find("Файл " + quoted_path(f) +
                                   " не вдалося прочитати (у файлу є ще одна назва (жорстке посилання)"),
                  std::string::npos)
            << run.end.out;
}

}  // namespace
}  // namespace tariff::testing

namespace tariff::testing {
namespace {

// A school whose list holds another post gives the district its column of
// other posts, the sum of that list's own; a district of none has no such column.
TEST(DistrictOtherPosts, HaveTheirColumnOnlyWhereACountedListHoldsOne) {
    SchoolRow plain;
    plain.school = "Ліцей № 1";
    plain.state = FileState::Summed;
    plain.teachers = 1;
    plain.list_totals.assign(list_column_count, 0);
    SchoolRow with = plain;
    with.school = "Гімназія № 2";
    with.list_totals[list_other_post_columns[1]] = 150500;
    const auto headers = [](const DistrictTable& table) { return read_csv(district_csv(table))[0]; };
    const std::vector<SchoolRow> none{plain};
    const std::vector<std::string> before = headers(district_table(none));
    EXPECT_EQ(std::ranges::count(before, "Фонд оплати за місяць, грн: інші посади"), 0);

    const std::vector<SchoolRow> both{plain, with};
    const DistrictTable table = district_table(both);
    const std::vector<CsvRecord> sheet = read_csv(district_csv(table));
    ASSERT_EQ(sheet[0].size(), before.size() + 1);
    const auto at = std::ranges::find(sheet[0], "Фонд оплати за місяць, грн: інші посади") - sheet[0].begin();
    ASSERT_LT(static_cast<std::size_t>(at), sheet[0].size());
    EXPECT_EQ(sheet[1][at], "0,00");
    EXPECT_EQ(sheet[2][at], "1505,00");
    EXPECT_EQ(sheet[3][at], "1505,00");  // "Разом"
}

}  // namespace
}  // namespace tariff::testing
