// The district's columns of the supplements few schools pay: shown only where
// a counted school is paid one, summed like the rest, and a table without
// them has the columns it always had.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "consolidation/district_files.h"
#include "consolidation/district_table.h"
#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "pay/teacher_block.h"
#include "sheet/csv_line.h"
#include "statement/encoded_lines.h"
#include "tests/csv_reader.h"
#include "tests/duty_names.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

SchoolRow school(const char* name, FileState state, std::vector<std::pair<std::size_t, Hundredths>> totals) {
    SchoolRow s;
    s.school = name;
    s.file = std::string(name) + "/Тарифікація.txt";
    s.state = state;
    s.teachers = 1;
    s.list_totals.assign(list_column_count, 0);
    for (const auto& [column, value] : totals) s.list_totals[column] = value;
    return s;
}

std::vector<CsvRecord> csv_of(const std::vector<SchoolRow>& schools) {
    return read_csv(district_csv(district_table(schools)).substr(utf8_bom.size()));
}

std::ptrdiff_t column_of(const CsvRecord& header, const std::string& heading) {
    return std::ranges::find(header, "Фонд оплати за місяць, грн: " + heading) - header.begin();
}

struct ColumnCase {
    const char* name;
    std::vector<SchoolRow> schools;
    std::vector<std::string> shown;   // headings of the supplements' columns the table has
    std::vector<std::string> totals;  // their "Разом", in the same order
};

void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }

class DistrictSupplements : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(DistrictSupplements, StandWhereASchoolIsPaidThem) {
    const ColumnCase& c = GetParam();
    const std::vector<CsvRecord> records = csv_of(c.schools);
    const CsvRecord& header = records.front();
    for (const char* heading : {"інклюзивні класи", "сертифікація", "щомісячна доплата"}) {
        const bool expected = std::ranges::find(c.shown, heading) != c.shown.end();
        EXPECT_EQ(column_of(header, heading) < std::ssize(header), expected) << heading;
    }
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        const auto at = static_cast<std::size_t>(column_of(header, c.shown[i]));
        ASSERT_LT(at, header.size());
        EXPECT_EQ(records.back().at(at), c.totals[i]) << c.shown[i];
    }
    // the columns every table has stand as they always did
    EXPECT_EQ(header.back(), "Стан файлу");
    EXPECT_LT(column_of(header, "кабінет"), std::ssize(header));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistrictSupplements,
    ::testing::Values(
        ColumnCase{"NoneIsPaid", {school("ЗОШ № 1", FileState::Summed, {{list_duty_column(cabinet), 13970}})}, {}, {}},
        // two schools' monthly sums add up; the one school with inclusive hours shows its own
        ColumnCase{"MonthlySumsOfTwoSchools",
                   {school("ЗОШ № 1", FileState::Summed, {{list_duty_column(monthly), 260000}}),
                    school("ЗОШ № 2", FileState::NoSummary,
                           {{list_duty_column(monthly), 520000}, {list_duty_column(inclusive), 81396}})},
                   {"інклюзивні класи", "щомісячна доплата"},
                   {"813,96", "7800,00"}},
        // a school not counted pays nothing, so its figures show no column
        ColumnCase{"PaidOnlyInASchoolNotCounted",
                   {school("ЗОШ № 1", FileState::Summed, {}),
                    school("ЗОШ № 3", FileState::NotStatement, {{list_duty_column(certified), 244187}})},
                   {},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The raise of the rates counts every raised rate: a teacher's category rate
// and the rate a director or a deputy is paid of, in the share of the post
// held. The 2026 grid under its raise of 40 %: ІІ категорія 7374 грн, raised
// by 2949,60; the posts' rate 8953 грн, raised by 3581,20 a whole post.
struct RaiseCase {
    const char* name;
    std::optional<std::size_t> post;
    const char* percent;
    const char* raise;
    const char* cell;  // the school's «Підвищення ставок, грн»
};

void PrintTo(const RaiseCase& c, std::ostream* out) { *out << c.name; }

class DistrictRaise : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(DistrictRaise, CountsThePostsRaisedRates) {
    const RaiseCase& c = GetParam();
    RateScale scale;
    scale.category_rates = {"6315", "6836", "7374", "7877", "8397"};
    scale.post_rate = "8953";
    scale.raise_percent = c.raise;
    TeacherInput teacher;
    teacher.name = "Шевчук Олена Петрівна";
    teacher.category = std::string(categories[2].text);
    teacher.service_date = {"01", "09", "2026"};
    teacher.post = c.post;
    teacher.administration = c.post.has_value();
    teacher.post_percent = c.percent;
    TempFolder folder;
    const std::string school = "ЗОШ № 7";
    std::string statement = to_cp1251("Тарифікація " + school + "\r\n-----------\r\n").bytes;
    statement += encode_lines(compose_teacher(teacher, scale, zero_totals()).lines).bytes;
    const std::filesystem::path file = tariffication_path(folder.path(), school);
    std::ofstream(file, std::ios::binary) << statement;
    const std::vector<SchoolRow> schools{read_school({file, school})};
    ASSERT_TRUE(schools[0].counted()) << schools[0].reason;
    const std::vector<CsvRecord> records = read_csv(district_csv(district_table(schools)).substr(utf8_bom.size()));
    const auto at = std::ranges::find(records[0], "Підвищення ставок, грн") - records[0].begin();
    ASSERT_LT(at, std::ssize(records[0]));
    EXPECT_EQ(records[1].at(static_cast<std::size_t>(at)), c.cell);
    // «Разом» always holds a figure
    EXPECT_EQ(records.back().at(static_cast<std::size_t>(at)), *c.cell ? c.cell : "0,00");
}

INSTANTIATE_TEST_SUITE_P(Cases, DistrictRaise,
                         ::testing::Values(RaiseCase{"TeacherAlone", std::nullopt, "", "40", "2949,60"},
                                           RaiseCase{"DirectorWholePost", 0, "100", "40", "6530,80"},
                                           RaiseCase{"DeputyHalfAPost", 1, "50", "40", "4740,20"},
                                           RaiseCase{"DeputyAQuarter", 2, "25", "40", "3844,90"},
                                           // a psychologist is paid of her working rate, raised already
                                           RaiseCase{"PostOfTheWorkingRate", 4, "100", "40", "2949,60"},
                                           RaiseCase{"NoRaise", 0, "100", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
