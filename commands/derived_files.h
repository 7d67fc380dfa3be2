#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_output.h"
#include "commands/messages.h"
#include "files/file_output.h"
#include "official_list/list_teacher.h"

namespace tariff {

// The files made from the statement as it stands, never from the window's
// memory; none of them changes the statement, and each failure has its own
// message.

// "Файл → Зберегти таблицю": the spreadsheet "Тарифікація <школа>.csv" written
// anew from the statement's current list. False when it was not written.
bool save_statement_sheet(std::string_view school, const CommandOutput& out);

// The spreadsheet written with rows made already (a re-rate made them while
// composing), with the save's own message when it fails.
bool write_sheet_rows(std::string_view school, const std::vector<std::string>& rows, const CommandOutput& out);

// What stands in the spreadsheet's place that no command renames over (a
// symlink, a folder): saving the sheet, replacing or removing a teacher and
// re-rating the list all refuse it before they change a file, in these words.
// A FIFO or a hard link there is renamed over, as the sheet always is.
std::optional<Message> sheet_place_refusal(const std::filesystem::path& sheet);
Message sheet_place_message(const std::filesystem::path& sheet, const WriteFailure& refused);

// "Файл → Тарифікаційний список…": the document and the spreadsheet of
// the list. A heading without a date takes the first teacher's service date.
// The files written, none when the list was not made.
std::vector<std::filesystem::path> save_list_files(std::string_view school, ListHeading heading,
                                                   const CommandOutput& out);

// After a summary written to `statement`, whose school name was checked
// before: the spreadsheet and the list's files, from one reading of it.
void save_summary_files(const std::filesystem::path& statement, std::string_view school, const ListHeading& heading,
                        const CommandOutput& out);

// The date "станом на" the list takes when none is given: the service date of
// the statement's first teacher; empty when there is none to read.
std::string statement_as_of(std::string_view school, const std::filesystem::path& folder);

}  // namespace tariff
