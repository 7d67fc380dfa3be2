#include "official_list/list_files.h"

#include "encoding/path_text.h"
#include "files/atomic_file.h"
#include "files/data_folder.h"
#include "files/file_output.h"
#include "files/school_file_names.h"
#include "official_list/list_csv.h"
#include "official_list/list_html.h"
#include "official_list/list_table.h"
#include "teacher/field.h"
#include "teacher/field_words.h"

namespace tariff {

std::filesystem::path list_document_path(const std::filesystem::path& folder, std::string_view school) {
    return school_file_path(folder, school, SchoolFile::ListDocument);
}

std::filesystem::path list_sheet_path(const std::filesystem::path& folder, std::string_view school) {
    return school_file_path(folder, school, SchoolFile::ListSheet);
}

ListFilesResult write_list_files(const std::filesystem::path& folder, const ListHeading& heading,
                                 const std::vector<ListTeacher>& teachers,
                                 const std::optional<std::string>& closing_salaries) {
    ListFilesResult result;
    if (auto problem = school_name_problem(heading.school)) {
        result.problems.push_back("Тарифікаційний список не записано. " + *problem);
        return result;
    }
    if (auto problem = edrpou_problem(heading.edrpou)) {
        result.problems.push_back("Тарифікаційний список не записано. " + *problem);
        return result;
    }
    if (auto long_name = long_school_name(folder, heading.school)) {
        result.problems.push_back("Тарифікаційний список не записано. " +
                                  long_school_name_text(*long_name, "«" + field_words(field(FieldKind::School)) + "»"));
        return result;
    }
    ListTable table = list_in_kopecks(teachers, heading.grades);
    if (closing_salaries && hundredths_of(*closing_salaries) != hundredths_of(table.statement_total))
        table.other_summary = closing_salaries;
    if (table.problem) {
        result.problems.push_back(*table.problem);
        return result;
    }
    const std::pair<std::filesystem::path, std::string> files[] = {
        {list_document_path(folder, heading.school), list_html(heading, table)},
        {list_sheet_path(folder, heading.school), list_csv(table)},
    };
    for (const auto& [path, bytes] : files) {
        // the pay of a private statement stays private in the files made from it
        if (auto failure = write_derived_file(path, bytes, tariffication_path(folder, heading.school))) {
            result.problems.push_back("Не вдалося записати файл «" + path_to_utf8(path) + "»: " + failure->reason +
                                      ". Файл тарифікації не змінено; усуньте причину і складіть список ще раз.");
        } else {
            result.written.push_back(path);
        }
    }
    return result;
}

}  // namespace tariff
