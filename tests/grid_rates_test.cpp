// The tariff grid: the salaries of its grades rounded to whole hryvnias as the
// act directs, the first grade's salary by date with the settings' lines over
// the built-in ones, and "Розряди за тарифною сіткою…" filling the rate boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "form/rates_dialog.h"
#include "settings/grid_settings.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

struct SalaryCase {
    const char* name;
    const char* first_rank;
    int grade;
    std::optional<long long> salary;
};

class GridSalary : public ::testing::TestWithParam<SalaryCase> {};

TEST_P(GridSalary, IsRoundedToWholeHryvniasHalfUp) {
    EXPECT_EQ(grid_salary(GetParam().first_rank, GetParam().grade), GetParam().salary);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridSalary,
    ::testing::Values(SalaryCase{"Grade8Of2026KopecksRaised", "3470", 8, 5691},     // 5690.80
                      SalaryCase{"Grade10Of2026KopecksDropped", "3470", 10, 6315},  // 6315.40
                      SalaryCase{"FiftyKopecksRaised", "3470", 6, 5032},            // 5031.50: 1.45 is no exact double
                      SalaryCase{"FortyNineKopecksDropped", "3195", 16, 8914},      // 8914.05
                      SalaryCase{"FirstGrade", "3195", 1, 3195},
                      SalaryCase{"LastGrade", "3470", 25, 15650},      // 15649.70
                      SalaryCase{"KopecksTyped", "3470.50", 8, 5692},  // 5691.62
                      SalaryCase{"CommaIsNoPoint", "3470,5", 8, std::nullopt}, SalaryCase{"Zero", "0", 8, std::nullopt},
                      SalaryCase{"Empty", "", 8, std::nullopt}, SalaryCase{"GradeOffTheGrid", "3470", 26, std::nullopt},
                      SalaryCase{"GradeZero", "3470", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The director's grade is the highest of the range the school's size falls in,
// each bound in the range below it; a deputy's salary is 10 % below the
// director's, rounded as a grade's salary is.
struct PupilsCase {
    const char* name;
    const char* pupils;
    std::optional<int> grade;
};

class DirectorGrade : public ::testing::TestWithParam<PupilsCase> {};

TEST_P(DirectorGrade, FollowsTheNumberOfPupils) {
    EXPECT_EQ(director_grade_shown(GetParam().pupils), GetParam().grade);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DirectorGrade,
    ::testing::Values(PupilsCase{"One", "1", 14}, PupilsCase{"SmallSchoolsLast", "300", 14},
                      PupilsCase{"MiddleSchoolsFirst", "301", 15}, PupilsCase{"MiddleSchoolsLast", "1000", 15},
                      PupilsCase{"LargeSchoolsFirst", "1001", 16}, PupilsCase{"LeadingZero", "0420", 15},
                      PupilsCase{"None", "0", std::nullopt}, PupilsCase{"Empty", "", std::nullopt},
                      PupilsCase{"Blank", "420 ", std::nullopt}, PupilsCase{"Negative", "-420", std::nullopt},
                      PupilsCase{"Fraction", "420.5", std::nullopt}, PupilsCase{"Words", "сто", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeputiesSalary, IsTenPercentBelowTheDirectorsRoundedHalfUp) {
    const std::pair<long long, long long> cases[] = {
        {8953, 8058},  // 8057.70 raised
        {8397, 7557},  // 7557.30 dropped
        {9681, 8713},  // 8712.90
        {5, 5},        // 4.50 raised
        {0, 0},
    };
    for (const auto& [director, deputies] : cases) EXPECT_EQ(deputies_salary(director), deputies) << director;
}

TEST(FirstRank, IsTheLatestDateNotAfterTheDayAndNoneBeforeTheFirst) {
    const auto& table = built_in_first_ranks();
    EXPECT_EQ(first_rank_on("2023-12-31", table), std::nullopt);
    EXPECT_EQ(first_rank_on("2024-01-01", table), "3195");
    EXPECT_EQ(first_rank_on("2025-12-31", table), "3195");
    EXPECT_EQ(first_rank_on("2026-01-01", table), "3470");
    EXPECT_EQ(first_rank_on("2031-05-01", table), "3470");
}

TEST(FirstRank, SettingsLinesAddAndCorrectDatesAndADamagedOneIsTold) {
    SettingsProblems problems;
    const Settings machine = Settings::parse("first_rank.2027-01-01=3744\nfirst_rank.2026-01-01=3400\n", "m", problems);
    const Settings user = Settings::parse(
        "# наш\nfirst_rank.2026-01-01=3470\nfirst_rank.2028-02-30=4018\nfirst_rank.2028-01-01=4 018\n", "u", problems);
    EXPECT_TRUE(problems.empty());
    const auto table = first_rank_table({&machine, &user});
    EXPECT_EQ(first_rank_on("2026-06-01", table), "3470");
    EXPECT_EQ(first_rank_on("2027-01-01", table), "3744");
    EXPECT_EQ(first_rank_on("2029-01-01", table), "3744");
    first_rank_lines(user, "u", problems);
    ASSERT_EQ(problems.first().size(), 2U);
    EXPECT_EQ(problems.first()[0],
              "Файл налаштувань «u», рядок 3: «first_rank.2028-02-30=4018» не дає окладу першого розряду: після "
              "«first_rank.» має стояти дата РРРР-ММ-ДД, після «=» — сума в гривнях (наприклад, "
              "first_rank.2027-01-01=3744), тому рядок пропущено. Виправте або видаліть цей рядок.");
    EXPECT_NE(problems.first()[1].find("рядок 4"), std::string::npos);
}

TEST(RateStrip, CaptionNamesTheGradesInTheRunsOfTheFormsOwn) {
    EXPECT_EQ(rate_strip_caption(caption_grades), Form().text("Label8"));
    const std::string caption = rate_strip_caption(default_rate_grades);
    EXPECT_TRUE(caption.starts_with("Тарифікаційні розряди: 10" + std::string(23, ' ') + "11" + std::string(20, ' ')));
}

// Answers the dialog as given, and remembers what it was shown.
class Answering : public DialogAnswerer {
public:
    explicit Answering(std::optional<DialogAnswer> given) : given_(std::move(given)) {}
    std::optional<DialogAnswer> answer(std::string_view, DialogAnswer shown) override {
        this->shown = shown;
        if (!given_) return std::nullopt;
        for (const AnswerField& f : given_->fields) shown.set(f.key, f.value);
        shown.button = given_->button;
        return shown;
    }
    DialogAnswer shown;

private:
    std::optional<DialogAnswer> given_;
};

DialogAnswer answer_of(std::vector<AnswerField> fields, DialogButton button = DialogButton::Ok) {
    DialogAnswer a;
    a.fields = std::move(fields);
    a.button = button;
    return a;
}

TEST(GridDialog, FillsTheBoxesKeepsTheGradesAndTheNextWindowNamesThem) {
    TempFolder folder;
    const fs::path settings = folder.path() / "settings.ini";
    std::ofstream(settings) << "first_rank.2027-01-01=3744\n";
    {
        Desk desk;
        desk.commands.use_settings(settings);
        Answering dialog(answer_of({{"first_rank", std::string("3470")}}));
        desk.commands.choose_rates(dialog, "15.01.2026");
        EXPECT_EQ(std::get<std::string>(*dialog.shown.find("date")), "15.01.2026");
        EXPECT_EQ(std::get<std::vector<int>>(*dialog.shown.find("grades")), (std::vector<int>{10, 11, 12, 13, 14, 15}));
        const std::pair<const char*, const char*> rates[] = {{"Text110", "6315"}, {"Text111", "6836"},
                                                             {"Text112", "7356"}, {"Text113", "7877"},
                                                             {"Text114", "8397"}, {"Text115", "8953"}};
        for (const auto& [box, text] : rates) EXPECT_EQ(desk.form.text(box), text) << box;
        EXPECT_EQ(desk.form.text("Label8"), rate_strip_caption(default_rate_grades));

        Answering later(
            answer_of({{"date", std::string("01.03.2027")}, {"grades", std::vector<int>{8, 9, 10, 11, 12, 15}}}));
        desk.commands.choose_rates(later, "15.01.2026");
        EXPECT_EQ(desk.form.text("Text110"), "6140");  // 3744 × 1.64 = 6140.16
        EXPECT_EQ(read_bytes(settings), "first_rank.2027-01-01=3744\ngrades=8,9,10,11,12,15\n");
    }
    Desk next;
    next.commands.use_settings(settings);
    EXPECT_EQ(next.form.text("Label8"), rate_strip_caption({8, 9, 10, 11, 12, 15}));
}

// With the number of pupils the posts' grade is the director's, whatever the
// grades say, and Text123 the deputies' rate; the next dialog shows the pupils.
TEST(GridDialog, FillsTheDirectorsAndTheDeputiesRatesByThePupils) {
    TempFolder folder;
    const fs::path settings = folder.path() / "settings.ini";
    std::ofstream(settings) << "";
    Desk desk;
    desk.commands.use_settings(settings);
    Answering dialog(answer_of({{"date", std::string("01.01.2026")}, {"pupils", std::string("1200")}}));
    desk.commands.choose_rates(dialog, "15.01.2026");
    EXPECT_EQ(std::get<std::string>(*dialog.shown.find("pupils")), "");
    EXPECT_EQ(desk.form.text("Text114"), "8397");
    EXPECT_EQ(desk.form.text("Text115"), "9681");  // grade 16: 3470 × 2.79 = 9681.30
    EXPECT_EQ(desk.form.text("Text123"), "8713");  // 9681 × 0.9 = 8712.90
    EXPECT_EQ(desk.form.text("Label8"), rate_strip_caption({10, 11, 12, 13, 14, 16}));
    ASSERT_EQ(desk.messages.shown.size(), 1U);
    EXPECT_NE(desk.messages.shown[0].text.find(" Директорові школи на 1200 учнів (понад 1000 учнів — розряди 15–16) "
                                               "— найвищий, 16: Text115 — 9681; заступникам — на 10 % нижче, Text123 "
                                               "— 8713 (можна на 5–15 %, як установить директор)."),
              std::string::npos)
        << desk.messages.shown[0].text;
    EXPECT_EQ(read_bytes(settings), "grades=10,11,12,13,14,16\npupils=1200\n");

    // the next dialog shows the pupils kept; emptied, the grades alone fill the boxes and Text123 stays
    Answering again(answer_of({{"pupils", std::string("")}, {"grades", std::vector<int>{10, 11, 12, 13, 14, 15}}}));
    desk.commands.choose_rates(again, "15.01.2026");
    EXPECT_EQ(std::get<std::string>(*again.shown.find("pupils")), "1200");
    EXPECT_EQ(desk.form.text("Text115"), "8953");
    EXPECT_EQ(desk.form.text("Text123"), "8713");
    EXPECT_EQ(read_bytes(settings), "grades=10,11,12,13,14,15\n");
}

struct Refused {
    const char* name;
    std::optional<DialogAnswer> answer;
    const char* message;  // none: nothing said
};

class GridDialogRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(GridDialogRefusal, LeavesTheRatesAsTheyAre) {
    Desk desk;
    const Form before;
    Answering dialog(GetParam().answer);
    desk.commands.choose_rates(dialog, "01.01.2026");
    for (const char* box : {"Text110", "Text111", "Text112", "Text113", "Text114", "Text115", "Text123", "Label8"})
        EXPECT_EQ(desk.form.text(box), before.text(box)) << box;
    if (!GetParam().message) {
        EXPECT_TRUE(desk.messages.shown.empty());
        return;
    }
    ASSERT_EQ(desk.messages.shown.size(), 1U);
    EXPECT_EQ(desk.messages.shown[0], (Message{"Помилка!", GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridDialogRefusal,
    ::testing::Values(
        Refused{"Cancelled", answer_of({}, DialogButton::Cancel), nullptr},
        Refused{"NotAnswered", std::nullopt, nullptr},
        Refused{"BeforeTheFirstDate", answer_of({{"date", std::string("31.12.2023")}}),
                "Розряди не заповнено: програма не знає окладу першого розряду на 31.12.2023. Впишіть його в гривнях."},
        Refused{"NoDate", answer_of({{"date", std::string("2026-01-01")}}),
                "Розряди не заповнено: дата «2026-01-01» — не дата дд.мм.рррр (наприклад, 01.01.2026)."},
        Refused{"CommaInTheAmount", answer_of({{"first_rank", std::string("3470,50")}}),
                "Розряди не заповнено: оклад першого розряду треба вписати в гривнях цифрами, копійки — після крапки "
                "(наприклад, 3470 чи 3470.50)."},
        Refused{"GradeOffTheGrid", answer_of({{"grades", std::vector<int>{8, 9, 10, 11, 12, 26}}}),
                "Розряди не заповнено: розряду 26 у тарифній сітці немає, її розряди — від 1 до 25."},
        Refused{"FiveGrades", answer_of({{"grades", std::vector<int>{8, 9, 10, 11, 12}}}),
                "Розряди не заповнено: треба шість розрядів — для п'яти категорій і для посад."},
        Refused{"PupilsInWords", answer_of({{"pupils", std::string("420 учнів")}}),
                "Розряди не заповнено: кількість учнів «420 учнів» треба вписати цілим числом цифрами (наприклад, "
                "420)."},
        Refused{"NoPupils", answer_of({{"pupils", std::string("0")}}),
                "Розряди не заповнено: кількість учнів «0» треба вписати цілим числом цифрами (наприклад, 420)."}),
    [](const auto& info) { return std::string(info.param.name); });

// A window opening on the built-in rates while the grid gives others for today
// says so on the status line, and the preview while the strip keeps them.
TEST(RateStrip, BuiltInRatesThatLagTheGridAreToldAtTheStart) {
    TempFolder folder;
    Form form;
    RecordingMessenger messages;
    Commands commands(form, folder.path(), messages, Flush::No);
    commands.note_rates("01.01.2020");  // before the grid's first date: nothing to compare
    EXPECT_EQ(commands.status(), "");
    commands.note_rates("02.01.2027");
    EXPECT_EQ(commands.status(),
              "Розряди форми — вбудовані (1397 … 2062 грн), а тарифна сітка на 02.01.2027 дає інші (6315 … 8953 "
              "грн): щоб оплатити вчителів за нею, виберіть «Файл → Розряди за тарифною сіткою…».");
    auto told = [&] { return std::ranges::count(commands.preview().readings, commands.status()); };
    EXPECT_EQ(told(), 1);
    form.set_text("Text110", "6315");
    EXPECT_EQ(told(), 0) << "the strip no longer holds the built-in rates";
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace tariff::testing
