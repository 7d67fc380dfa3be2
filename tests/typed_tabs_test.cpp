// A tab typed or pasted into a box breaks no line of the statement: the real
// program writes it as typed, a number box reads past it, and every reader of
// the statement (continue, the teachers of the list, the list's files) takes
// it back. Only the school's name, which becomes a file name, refuses it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view school = "ЗОШ № 5";

// Two teachers with tabs in a text box, a number box, the category and a rate.
const std::string first_teacher =
    "{\"set\": \"Text2\", \"text\": \"Іваненко\\tІван\"}\n"
    "{\"set\": \"Combo1\", \"text\": \"І категорія\"}\n"
    "{\"tick\": \"Check5\"}\n{\"set\": \"Text28\", \"text\": \"1\\t2\"}\n"
    "{\"tick\": \"Check29\"}\n{\"set\": \"Text16\", \"text\": \"\\t3\"}\n"
    "{\"click\": \"Command2\"}\n";
const std::string second_teacher =
    "{\"set\": \"Text2\", \"text\": \"Петренко\\t\"}\n"
    "{\"set\": \"Text3\", \"text\": \"01\\t\"}\n"
    "{\"tick\": \"Check5\"}\n{\"set\": \"Text28\", \"text\": \"18\"}\n"
    "{\"click\": \"Command2\"}\n";
const std::string opening = "{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n";

RunEnd run(const fs::path& root, const fs::path& data, const std::string& replay) {
    const fs::path file = root / "replay.jsonl";
    std::ofstream(file, std::ios::binary) << replay;
    return ProgramRun({"--dir", data.string(), "--replay", file.string()}, root).wait(std::chrono::seconds(30));
}

TEST(TypedTab, IsWrittenAsTypedAndReadBackByContinueTheTeachersAndTheList) {
    TempFolder root;
    const fs::path whole = root.path() / "whole", split = root.path() / "split";
    fs::create_directory(whole);
    fs::create_directory(split);

    RunEnd end =
        run(root.path(), whole,
            opening + "{\"click\": \"Command1\"}\n" + first_teacher + second_teacher + "{\"click\": \"Command3\"}\n");
    ASSERT_EQ(end.status, 0) << end.err;
    EXPECT_EQ(end.out, "") << "every box with a tab is accepted";
    const std::string written = school_file(whole, school);
    for (const char* line :
         {"Вчитель: Іваненко\tІван\r\n", "ст.:  1\t2\r\n", "робота: \t3\r\n", "Вчитель: Петренко\t\r\n", " 01\t..:"})
        EXPECT_NE(written.find(to_cp1251(line).bytes), std::string::npos) << line;
    // "1\t2" is twelve hours, summed with the other teacher's 18
    EXPECT_NE(written.find(to_cp1251("Сума всіх уроків ІІ ст. : 30\r\n").bytes), std::string::npos)
        << cp1251_to_utf8(written);

    // a second window continues the list after the first teacher: the same bytes
    ASSERT_EQ(run(root.path(), split, opening + "{\"click\": \"Command1\"}\n" + first_teacher).status, 0);
    end = run(root.path(), split,
              opening + "{\"menu\": \"mnuContinue\"}\n" + second_teacher + "{\"click\": \"Command3\"}\n");
    ASSERT_EQ(end.status, 0) << end.err;
    EXPECT_EQ(end.out, "");
    EXPECT_EQ(school_file(split, school), written);

    end = run(root.path(), split, opening + "{\"menu\": \"mnuTeachers\"}\n{\"pick\": 1}\n{\"menu\": \"mnuList\"}\n");
    ASSERT_EQ(end.status, 0) << end.err;
    EXPECT_NE(end.out.find("1. Іваненко\\tІван — І категорія — "), std::string::npos) << end.out;
    EXPECT_NE(end.out.find("2. Петренко\\t — "), std::string::npos) << end.out;
    EXPECT_EQ(end.out.find("Помилка"), std::string::npos) << end.out;
    const std::string list = read_bytes(split / path_from_utf8("Тарифікаційний список ЗОШ № 5.html"));
    EXPECT_NE(list.find("Іваненко\tІван"), std::string::npos);
}

// The school's name is part of a file name, which cannot hold a tab.
TEST(TypedTab, InTheSchoolsNameIsStillRefused) {
    TempFolder root;
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    const RunEnd end =
        run(root.path(), data, "{\"set\": \"Text1\", \"text\": \"ЗОШ\\t5\"}\n{\"click\": \"Command1\"}\n");
    ASSERT_EQ(end.status, 0) << end.err;
    EXPECT_NE(end.out.find("Назва школи містить керівний символ (код 9)"), std::string::npos) << end.out;
    EXPECT_TRUE(fs::is_empty(data));
}

}  // namespace
}  // namespace tariff::testing
