/*
 * Builds a region of two district folders whose schools are in different states: torn, without a
 * summary, foreign, and edited by hand. The statements come from running the program itself on
 * replay files, and are then damaged directly on disk. The order of the steps matters, since each
 * run works on the files the previous steps left behind. The states described in region_schools
 * must match what make_region produces.
 */
#include "tests/district_region.h"

#include <fstream>
#include <stdexcept>

#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "support/teacher_replay.h"
#include "tests/program_run.h"
#include "tests/support.h"

namespace tariff::testing {

namespace {

namespace fs = std::filesystem;

std::string set(std::string_view control, std::string_view text) {
    // The text goes into the JSON unescaped, so callers must not pass a quote or a backslash.
    return "{\"set\": \"" + std::string(control) + "\", \"text\": \"" + std::string(text) + "\"}\n";
}

void run_replay(const fs::path& folder, const fs::path& lists, const std::string& replay) {
    const fs::path file = lists / "replay.jsonl";
    // Each run overwrites the same replay file; the temporary stream closes it before the program
    // starts.
    std::ofstream(file, std::ios::binary) << replay;
    ProgramRun run({"--dir", path_to_utf8(folder), "--replay", path_to_utf8(file)}, lists);
    // Throws because a region built only in part would make later checks misleading; the program's
    // error output goes into the message.
    if (const RunEnd end = run.wait(); end.status != 0)
        throw std::runtime_error("the replay for " + path_to_utf8(folder) + " failed: " + end.err);
}

// Teachers added to a school's list anew; its list's files written after them.
std::string school_replay(std::string_view school, std::string_view prefix, int teachers) {
    return set("Text1", school) + "{\"click\": \"Command1\"}\n" + teachers_replay(prefix, teachers);
}

const std::string make_list = "{\"menu\": \"mnuList\"}\n";

fs::path statement(const fs::path& folder, std::string_view school) {
    return folder / path_from_utf8("Тарифікація " + std::string(school) + ".txt");
}

void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The amount of the first prestige line in the teacher's block, changed.
void edit_by_hand(const fs::path& file, std::string_view teacher) {
    std::string bytes = read_bytes(file);
    const std::size_t block = bytes.find(to_cp1251("Вчитель: " + std::string(teacher) + "\r\n").bytes);
    // The leading CR LF makes the match begin at the start of a line.
    const std::string pay = to_cp1251("\r\nОплата: ").bytes;
    // Searching from npos finds nothing, so a missing teacher leaves prestige at npos as well;
    // both are checked before any byte is replaced.
    const std::size_t prestige = bytes.find(to_cp1251("Престиж: ").bytes, block);
    const std::size_t amount = bytes.find(pay, prestige) + pay.size();
    if (block == std::string::npos || prestige == std::string::npos) throw std::runtime_error("no block to edit");
    // Replaces up to the line end, whatever the old amount's length. The search text already ends
    // in a space, so the line gets two before 999.99.
    bytes.replace(amount, bytes.find("\r\n", amount) - amount, " 999.99");
    write(file, bytes);
}

}  // namespace

const std::vector<RegionSchool>& region_schools() {
    // Built once and returned by reference, so callers may keep references to its elements.
    static const std::vector<RegionSchool> schools{
        {"ЗОШ № 2", "north", "обірваний кінець"},
        {"Ліцей № 1", "north", "без підсумку"},
        {"Чужа школа", "north", "не такий", false},
        {"Гімназія № 3", "south", "цілий, з підсумком; виправлено вручну"},
    };
    return schools;
}

void make_region(const fs::path& region, const fs::path& lists) {
    const fs::path north = region / "north", south = region / "south";
    for (const fs::path& f : {north, south, lists}) fs::create_directories(f);

    // five teachers and their list; then one more, whose block the tail tears
    run_replay(north, lists, school_replay("ЗОШ № 2", "Учень", 5) + make_list);
    // Without Command1 the teacher joins the existing statement, and without make_list the list
    // made above still covers only the first five.
    run_replay(north, lists, set("Text1", "ЗОШ № 2") + teachers_replay("Пізній", 1));
    const fs::path torn = statement(north, "ЗОШ № 2");
    // Cutting 40 bytes off the end reaches only the block just added.
    fs::resize_file(torn, fs::file_size(torn) - 40);

    // Seven teachers and one added by hand through Command2. Command3 is never clicked, so the
    // statement has no summary.
    run_replay(north, lists,
               school_replay("Ліцей № 1", "Ліцеїст", 7) + set("Text2", "Майстер Марія") + set("Combo1", "майстер") +
                   "{\"click\": \"Command2\"}\n" + make_list);
    // The name is that of a statement but the content is not, so the school can be told apart only
    // by reading the file.
    write(statement(north, "Чужа школа"), "Список учнів 5-А класу\r\n");

    // the one school whose blocks show a raise of the rates
    run_replay(south, lists,
               set("Text117", "40") + school_replay("Гімназія № 3", "Гімназист", 4) + "{\"click\": \"Command3\"}\n");
    // Done between the two runs, so that the list made next is drawn from the edited statement. It
    // throws if edited_teacher is not among the teachers added above.
    edit_by_hand(statement(south, "Гімназія № 3"), edited_teacher);
    // A new run has to be told the school again before it can make the list.
    run_replay(south, lists, set("Text1", "Гімназія № 3") + make_list);

    // what the table ignores: a kept copy, a subfolder, other files
    fs::copy_file(statement(south, "Гімназія № 3"), south / path_from_utf8("Тарифікація Гімназія № 3 (копія 1).txt"));
    fs::create_directory(north / "архів");
    fs::copy_file(statement(south, "Гімназія № 3"), north / path_from_utf8("архів/Тарифікація Архівна.txt"));
    // The reverse of the foreign school: the text begins like a statement, but the file name does
    // not.
    write(north / path_from_utf8("нотатки.txt"), "Тарифікація\r\n");
    // The lists the program wrote beside the statements are moved out of the region. The
    // statements stay, as their names do not begin with this prefix.
    for (const fs::path& folder : {north, south})
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().starts_with("Тарифікаційний список"))
                fs::rename(e.path(), lists / e.path().filename());
}

}  // namespace tariff::testing
