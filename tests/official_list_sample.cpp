// Writes the tariffication list of made-up teachers into a folder, for the
// tests that print it, parse it back and open it in a spreadsheet:
//   official_list_sample FOLDER COUNT [PROGRAM]
// Given the program, it writes the teachers' statement instead, as the
// program writes it, and has the program make the list from it through its
// menu command, the heading taken from a settings file.
// Beside the list it writes expected.tsv: per teacher its name and, column
// by column of the list's figures, the texts the statement writes ("|"
// between the texts a cell gathers), for the checks to round on their own.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "number_text/number_text.h"
#include "official_list/list_figures.h"
#include "official_list/list_files.h"
#include "pay/teacher_block.h"
#include "sheet/sheet_columns.h"
#include "statement/encoded_lines.h"
#include "tests/list_teachers.h"

namespace {

using tariff::ListTeacher;

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) {
        if (t.empty()) continue;
        if (!out.empty()) out += '|';
        out += t;
    }
    return out;
}

std::string hours(const tariff::TeacherInput& in, std::size_t stage) {
    std::vector<std::string> texts;
    const auto add = [&](const std::string& typed) {
        texts.push_back(tariff::num_to_text(tariff::text_to_num(typed)));
    };
    for (const tariff::SubjectInput& s : in.subjects)
        if (s.ticked) add(s.hours[stage]);
    if (in.other.ticked) add(in.other.hours[stage]);
    if (in.primary_classes && stage == 0) add(in.primary_hours);
    return joined(texts);
}

// name, rate, hours of stages I to III, lessons, post, checking, class teacher,
// cabinet, clubs, other work, prestige, seniority, total
std::string expected_line(const ListTeacher& t) {
    const tariff::ListFigures& f = t.figures;
    std::vector<std::string> lessons, checking;
    for (const auto& s : f.lessons) lessons.insert(lessons.end(), s.begin(), s.end());
    lessons.insert(lessons.end(), f.other_lessons.begin(), f.other_lessons.end());
    lessons.push_back(f.primary_lessons);
    for (const auto& s : f.checking) checking.insert(checking.end(), s.begin(), s.end());
    checking.push_back(f.primary_checking);
    const std::vector<std::string> fields{t.input.name,
                                          f.working_rate.empty() ? f.category_rate : f.working_rate,
                                          hours(t.input, 0),
                                          hours(t.input, 1),
                                          hours(t.input, 2),
                                          joined(lessons),
                                          f.post_salary,
                                          joined(checking),
                                          f.class_teacher,
                                          f.cabinet,
                                          f.club,
                                          joined({f.sports, f.additional}),
                                          f.prestige,
                                          f.seniority,
                                          f.total_accrued};
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + fields[i];
    return line + "\n";
}

// The statement of the teachers and a run of the program that makes the list from it.
bool list_by_program(const std::filesystem::path& folder, const tariff::ListHeading& heading,
                     const std::vector<tariff::TeacherInput>& inputs, const std::string& program) {
    std::string statement = tariff::to_cp1251("Тарифікація " + heading.school + "\r\n-----------\r\n").bytes;
    tariff::TotalTexts totals = tariff::zero_totals();
    for (const tariff::TeacherInput& t : inputs) {
        tariff::TeacherBlock block = tariff::compose_teacher(t, tariff::RateScale{}, totals);
        statement += tariff::encode_lines(block.lines).bytes;
        totals = block.totals;
    }
    std::ofstream(tariff::tariffication_path(folder, heading.school), std::ios::binary) << statement;
    std::ofstream(folder / "settings.ini", std::ios::binary)
        << "list_head=" << heading.head_name << "\nlist_chair=" << heading.commission_chair
        << "\nlist_commission=" << heading.commission_members[0] << "; " << heading.commission_members[1] << "\n";
    std::ofstream(folder / "list.jsonl", std::ios::binary)
        << "{\"set\": \"Text1\", \"text\": \"" << heading.school << "\"}\n{\"menu\": \"mnuList\"}\n";
    const std::string dir = tariff::path_to_utf8(folder);
    const std::string command = "'" + program + "' --dir '" + dir + "' --settings '" + dir +
                                "/settings.ini' --replay '" + dir + "/list.jsonl' >'" + dir + "/messages.txt'";
    if (std::system(command.c_str()) != 0) return false;
    std::ifstream messages(folder / "messages.txt", std::ios::binary);
    const std::string said((std::istreambuf_iterator<char>(messages)), std::istreambuf_iterator<char>());
    if (!said.empty()) std::cerr << said;
    return said.empty() && std::filesystem::exists(tariff::list_document_path(folder, heading.school));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: official_list_sample FOLDER COUNT [PROGRAM]\n";
        return 2;
    }
    const std::filesystem::path folder = tariff::path_from_utf8(argv[1]);
    const std::vector<tariff::TeacherInput> inputs = tariff::testing::varied_teachers(std::stoi(argv[2]));
    std::vector<ListTeacher> teachers;
    for (const tariff::TeacherInput& t : inputs) teachers.push_back(tariff::testing::list_teacher_of(t));
    tariff::ListHeading heading;
    heading.school = "ЗОШ І - ІІІ ст. № 5";
    heading.head_name = "Петренко Марія Іванівна";
    heading.as_of = tariff::default_as_of(teachers);
    heading.commission_chair = "Сидоренко Олег Васильович";
    heading.commission_members = {"Кравченко Ніна Петрівна", "Левченко Ігор Миколайович"};
    std::ofstream expected(folder / "expected.tsv", std::ios::binary);
    for (const ListTeacher& t : teachers) expected << expected_line(t);
    // the statement's spreadsheet, as the summary writes it from these blocks
    std::string sheet = tariff::sheet_opening();
    for (const ListTeacher& t : teachers) sheet += tariff::sheet_row(tariff::teacher_figures(t), t.input);
    std::ofstream(tariff::spreadsheet_path(folder, heading.school), std::ios::binary) << sheet;
    if (argc == 4) return list_by_program(folder, heading, inputs, argv[3]) && expected ? 0 : 1;
    const tariff::ListFilesResult result = tariff::write_list_files(folder, heading, teachers);
    for (const std::string& problem : result.problems) std::cerr << problem << "\n";
    return result.problems.empty() && expected ? 0 : 1;
}
