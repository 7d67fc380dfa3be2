#include "files/school_file_names.h"

#include <system_error>

#include "encoding/path_text.h"

namespace tariff {

namespace {

// what every system we run on keeps of one name
constexpr std::size_t name_most = 255;
#ifdef _WIN32
// MAX_PATH less its terminating zero: the program carries no long-path manifest
constexpr std::size_t path_most = 259;
#endif

// a name's length in the system's own units: bytes of UTF-8, or UTF-16 units on Windows
std::size_t units(const std::filesystem::path& p) { return p.native().size(); }

std::string longest_name(const SchoolFileName& row, std::string_view school) {
    return std::string(row.before) + std::string(school) + (row.numbered_copies ? copy_mark(most_copies) : "") +
           std::string(row.after);
}

std::string counted(std::size_t n, std::string_view one, std::string_view few, std::string_view many) {
    const std::size_t last = n % 10;
    const std::size_t last_two = n % 100;
    const std::string_view word = last_two >= 11 && last_two <= 14 ? many
                                  : last == 1                      ? one
                                  : last >= 2 && last <= 4         ? few
                                                                   : many;
    return std::to_string(n) + " " + std::string(word);
}

std::string in_units(std::size_t n) {
#ifdef _WIN32
    return counted(n, "знак", "знаки", "знаків");
#else
    return counted(n, "байт", "байти", "байтів");
#endif
}

}  // namespace

std::string copy_mark(int n) { return " (копія " + std::to_string(n) + ")"; }

std::filesystem::path school_file_path(const std::filesystem::path& folder, std::string_view school, SchoolFile file) {
    for (const SchoolFileName& row : school_file_names)
        if (row.file == file)
            return folder / path_from_utf8(std::string(row.before) + std::string(school) + std::string(row.after));
    return {};
}

std::optional<LongSchoolName> long_school_name(const std::filesystem::path& folder, std::string_view school) {
    const std::size_t school_units = units(path_from_utf8(school));
    const SchoolFileName* longest = &school_file_names.front();
    for (const SchoolFileName& row : school_file_names)
        if (units(path_from_utf8(longest_name(row, school))) > units(path_from_utf8(longest_name(*longest, school))))
            longest = &row;
    const std::filesystem::path name = path_from_utf8(longest_name(*longest, school));
    const std::string shown = longest_name(*longest, "…");
    if (units(name) > name_most)
        return LongSchoolName{shown, units(name), name_most, false, name_most - (units(name) - school_units)};
#ifdef _WIN32
    std::error_code ec;
    std::filesystem::path whole = std::filesystem::absolute(folder, ec);
    if (ec) whole = folder;
    whole /= name;
    if (units(whole) > path_most) {
        const std::size_t rest = units(whole) - school_units;
        return LongSchoolName{path_to_utf8(whole.parent_path() / path_from_utf8(shown)), units(whole), path_most, true,
                              rest < path_most ? path_most - rest : 0};
    }
#else
    (void)folder;
#endif
    return std::nullopt;
}

std::string long_school_name_text(const LongSchoolName& n, std::string_view box) {
    std::string text = "Поле " + std::string(box) + " задовге: з цією назвою школи ";
    if (!n.whole_path) {
        text += "назва файлу «" + n.longest + "» мала б " + in_units(n.length) +
                ", а файлова система приймає назву файлу щонайбільше з " + in_units(n.limit);
#ifndef _WIN32
        text += " (у UTF-8 українська літера займає 2 байти, латинська літера, цифра, пропуск чи розділовий знак — 1)";
#endif
        text += ". Назва школи може мати щонайбільше " + in_units(n.school_most);
#ifndef _WIN32
        text += " (" + counted(n.school_most / 2, "українська літера", "українські літери", "українських літер") + ")";
#endif
        return text + ": скоротіть її і натисніть кнопку ще раз. Нічого не записано.";
    }
    text += "шлях до файлу «" + n.longest + "» мав би " + in_units(n.length) +
            ", а Windows приймає шлях щонайбільше з " + in_units(n.limit) + ". ";
    if (n.school_most == 0)
        return text +
               "У цій папці даних не поміститься жодна назва школи: виберіть папку з коротшим шляхом («Файл → Папка "
               "даних…») і натисніть кнопку ще раз. Нічого не записано.";
    return text + "У цій папці даних назва школи може мати щонайбільше " + in_units(n.school_most) +
           ": скоротіть її або виберіть папку даних з коротшим шляхом («Файл → Папка даних…») і натисніть кнопку ще "
           "раз. Нічого не записано.";
}

}  // namespace tariff
