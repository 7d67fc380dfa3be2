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
    return write_list_files(folder, heading, list_in_kopecks(teachers, heading.grades), closing_salaries);
}

ListFilesResult write_list_files(const std::filesystem::path& folder, const ListHeading& heading, ListTable table,
                                 const std::optional<std::string>& closing_salaries) {
    std::vector<ListRowCells> rows = std::move(table.rows);
    table.rows.clear();
    const EachListRow each = [&](const ListRow& take) {
        for (const ListRowCells& row : rows) take(row);
    };
    return write_list_files(folder, heading, std::move(table), each, closing_salaries);
}

ListFilesResult write_list_files(const std::filesystem::path& folder, const ListHeading& heading, ListTable table,
                                 const EachListRow& rows, const std::optional<std::string>& closing_salaries) {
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
    if (closing_salaries && hundredths_of(*closing_salaries) != hundredths_of(table.statement_total))
        table.other_summary = closing_salaries;
    if (table.problem) {
        result.problems.push_back(*table.problem);
        return result;
    }
    // Each file is made just before it is written, one at a time, and its
    // rows again after a first pass that counts its bytes (the page's also
    // measures its columns), so that the file is held once, never in a
    // buffer grown to twice its size.
    using AddRow = void (*)(std::string&, const ListRowCells&, std::span<const std::size_t>);
    const std::vector<std::size_t> shown = shown_list_columns(table);
    const auto made = [&](std::string out, AddRow add, const std::string& closing) {
        std::size_t size = out.size() + closing.size();
        std::string one;
        rows([&](const ListRowCells& row) {
            one.clear();
            add(one, row, shown);
            size += one.size();
        });
        out.reserve(size);
        rows([&](const ListRowCells& row) { add(out, row, shown); });
        out += closing;
        return out;
    };
    const std::pair<std::filesystem::path, std::function<std::string()>> files[] = {
        {list_document_path(folder, heading.school), [&] { return list_html(heading, table, rows); }},
        {list_sheet_path(folder, heading.school),
         [&] { return made(list_csv_opening(shown), add_list_csv_row, list_csv_closing(table, shown)); }},
    };
    for (const auto& [path, make] : files) {
        const std::string bytes = make();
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
