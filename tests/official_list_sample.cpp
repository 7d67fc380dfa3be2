// Writes the tariffication list of made-up teachers into a folder, for the
// tests that print it, parse it back and open it in a spreadsheet:
//   official_list_sample FOLDER COUNT [--grid-2026] [PROGRAM | --widest]
// Given the program, it writes the teachers' statement instead, as the
// program writes it, and has the program make the list from it through its
// menu command, the heading taken from a settings file.
// Beside the list it writes expected.tsv: per teacher's block its name and, column
// by column of the list's figures, the texts the statement writes ("|"
// between the texts a cell gathers), for the checks to round on their own.
// With --widest it writes the document alone, every figure at its widest.
// With --grid-2026 every teacher is paid at the grid of 2026 under its raise
// of 40 %, where every rate from ІІ категорія up passes 10 000 грн, and
// every fourth bears a long name of long words.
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
#include "official_list/list_html.h"
#include "pay/teacher_block.h"
#include "sheet/sheet_columns.h"
#include "statement/encoded_lines.h"
#include "teacher/posts.h"
#include "tests/duty_names.h"
#include "tests/list_teachers.h"

namespace {

using tariff::testing::additional;
using tariff::testing::cabinet;
using tariff::testing::club;
using tariff::testing::sports;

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

std::string stage_pay(const tariff::WrittenFigures& f, std::size_t stage) {
    std::vector<std::string> pay;
    for (const auto& s : f.lessons) pay.push_back(s[stage]);
    pay.push_back(f.other_lessons[stage]);
    if (stage == 0) pay.push_back(f.primary_lessons);
    return joined(pay);
}

// name, category, post; rate by grade, raise, senior supplement, working rate;
// hours and pay of stages I to III; post salary, post percentage; checking,
// class teacher, cabinet, clubs, sports, additional, prestige, seniority; total
std::string expected_line(const ListTeacher& t) {
    const tariff::WrittenFigures& f = t.figures;
    std::vector<std::string> checking;
    for (const auto& s : f.checking) checking.insert(checking.end(), s.begin(), s.end());
    checking.push_back(f.primary_checking);
    const bool post = t.input.post && *t.input.post < tariff::posts.size();
    const std::vector<std::string> fields{t.input.name,
                                          t.input.category,
                                          post ? std::string(tariff::posts[*t.input.post].caption) : "",
                                          f.category_rate,
                                          f.raise,
                                          f.senior_supplement,
                                          f.working_rate(),
                                          hours(t.input, 0),
                                          stage_pay(f, 0),
                                          hours(t.input, 1),
                                          stage_pay(f, 1),
                                          hours(t.input, 2),
                                          stage_pay(f, 2),
                                          f.post_salary,
                                          post ? tariff::num_to_text(tariff::text_to_num(t.input.post_percent)) : "",
                                          joined(checking),
                                          f.class_teacher,
                                          f.duties[cabinet],
                                          f.duties[club],
                                          f.duties[sports],
                                          f.duties[additional],
                                          f.prestige,
                                          f.seniority,
                                          f.total_accrued};
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + fields[i];
    return line + "\n";
}

bool grid_2026 = false;

// Every other teacher under a raise of 40 %, the rest without one; under the
// grid of 2026, every teacher.
tariff::RateScale scale_of(std::size_t n) {
    tariff::RateScale scale;
    if (grid_2026) {
        scale.category_rates = {"6315", "6836", "7374", "7877", "8397"};
        scale.post_rate = "8953";
        scale.prestige_percent = "25";
    }
    if (n % 2 == 1 || grid_2026) scale.raise_percent = "40";
    return scale;
}

// Names whose words are the longest a school meets, one with a hyphen.
void long_names(std::vector<tariff::TeacherInput>& inputs) {
    static constexpr std::string_view names[] = {
        "Костянтинопольська Олександра Володимирівна", "Новохатько-Григоренко Олександрина Костянтинівна",
        "Задорожньо-Голованівська Христина Олександрівна", "Верховинська Володимира Святославівна"};
    for (std::size_t n = 0; n < inputs.size(); n += 4)
        inputs[n].name = std::string(names[n / 4 % 4]) + " " + std::to_string(n + 1);
}

// The statement of the teachers and a run of the program that makes the list from it.
bool list_by_program(const std::filesystem::path& folder, const tariff::ListHeading& heading,
                     const std::vector<tariff::TeacherInput>& inputs, const std::string& program) {
    std::string statement = tariff::to_cp1251("Тарифікація " + heading.school + "\r\n-----------\r\n").bytes;
    tariff::TotalTexts totals = tariff::zero_totals();
    for (std::size_t n = 0; n < inputs.size(); ++n) {
        tariff::TeacherBlock block = tariff::compose_teacher(inputs[n], scale_of(n), totals);
        statement += tariff::encode_lines(block.lines).bytes;
        totals = block.totals;
    }
    std::ofstream(tariff::tariffication_path(folder, heading.school), std::ios::binary) << statement;
    std::ofstream(folder / "settings.ini", std::ios::binary)
        << "list_head=" << heading.head_name << "\nlist_chair=" << heading.commission_chair
        << "\nlist_full_name=" << heading.full_name << "\nlist_edrpou=" << heading.edrpou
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

// The document with every figure at its widest, 9 999 999,99 (hours and
// rates 99,99), and long unbroken texts, for the check that nothing printed
// runs into a border.
bool widest_document(const std::filesystem::path& folder, const tariff::ListHeading& heading, int count) {
    tariff::ListTable table;
    const auto columns = tariff::list_columns();
    const auto cells = [&](std::string_view text) {
        tariff::ListRowCells row;
        for (const tariff::ListColumn& c : columns)
            row.push_back({c.kind == tariff::CellKind::Text ? std::string(text) : std::string(),
                           c.kind == tariff::CellKind::Money ? 999999999 : 9999});
        return row;
    };
    for (int n = 0; n < count; ++n) table.rows.push_back(cells("Коваленко-Сидоренко Олександра Володимирівна"));
    for (const tariff::ListCell& c : cells({})) table.totals.push_back(c.value);
    table.statement_total = " 9999999.99";
    std::ofstream(tariff::list_document_path(folder, heading.school), std::ios::binary)
        << tariff::list_html(heading, table);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    grid_2026 = args.size() > 3 && args[3] == "--grid-2026";
    if (grid_2026) args.erase(args.begin() + 3);
    if (args.size() != 3 && args.size() != 4) {
        std::cerr << "usage: official_list_sample FOLDER COUNT [--grid-2026] [PROGRAM | --widest]\n";
        return 2;
    }
    const std::filesystem::path folder = tariff::path_from_utf8(args[1]);
    std::vector<tariff::TeacherInput> inputs = tariff::testing::varied_teachers(std::stoi(args[2]));
    if (grid_2026) long_names(inputs);
    // the eighth block is the third teacher's again, her name typed with a
    // blank after it, as a school lists a second post of hers apart
    if (inputs.size() > 7) inputs[7].name = inputs[2].name + " ";
    std::vector<ListTeacher> teachers;
    for (std::size_t n = 0; n < inputs.size(); ++n)
        teachers.push_back(tariff::testing::list_teacher_of(inputs[n], scale_of(n)));
    tariff::ListHeading heading;
    heading.school = "ЗОШ І - ІІІ ст. № 5";
    heading.head_name = "Петренко Марія Іванівна";
    heading.as_of = tariff::default_as_of(teachers);
    heading.commission_chair = "Сидоренко Олег Васильович";
    heading.commission_members = {"Кравченко Ніна Петрівна", "Левченко Ігор Миколайович"};
    heading.full_name = "Загальноосвітня школа І-ІІІ ступенів № 5 Зорелузької селищної ради";
    heading.edrpou = "02147483";
    std::ofstream expected(folder / "expected.tsv", std::ios::binary);
    for (const ListTeacher& t : teachers) expected << expected_line(t);
    if (args.size() == 4 && args[3] == "--widest") return widest_document(folder, heading, 20) ? 0 : 1;
    // the statement's spreadsheet, as the summary writes it from these blocks
    std::string sheet = tariff::sheet_opening();
    for (const ListTeacher& t : teachers) sheet += tariff::sheet_row(tariff::teacher_figures(t), t.input);
    std::ofstream(tariff::spreadsheet_path(folder, heading.school), std::ios::binary) << sheet;
    if (args.size() == 4) return list_by_program(folder, heading, inputs, args[3]) && expected ? 0 : 1;
    const tariff::ListFilesResult result = tariff::write_list_files(folder, heading, teachers);
    for (const std::string& problem : result.problems) std::cerr << problem << "\n";
    return result.problems.empty() && expected ? 0 : 1;
}
