#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/statement_count.h"

namespace tariff {

// What a command did to the school's file, for the line under the form.
enum class FileChange { Added, AddedWithoutSchool, TakenBack, Replaced, Removed, Created, Continued, Rerated };

// "у файлі 12 вчителів, підсумку ще немає"; empty when the file could not be counted.
std::string count_words(const std::optional<StatementCount>& count);

// "Додано вчителя «…» у файл «…»: у файлі 12 вчителів, підсумку ще немає".
std::string file_status(FileChange change, std::string_view teacher, std::string_view file,
                        const std::optional<StatementCount>& count);

inline constexpr const char* not_added_status = "Вчителя не додано: у файл нічого не записано.";
// «Ні» to the question before a teacher is written
inline constexpr const char* not_written_status =
    "Вчителя не записано: у файл нічого не записано. Виправте назване поле й натисніть кнопку ще раз.";
inline constexpr const char* no_name_status =
    "Вчителя не додано: немає ПІП вчителя. Введене можна повернути: «Правка → Повернути введене».";
inline constexpr const char* restored_status = "Повернуто у форму введене раніше.";
inline constexpr const char* nothing_restored_status = "Нічого не повернуто: введеного не збережено.";
inline constexpr const char* not_created_status = "Нову тарифікацію не утворено: файл не змінено.";
inline constexpr const char* unchanged_status = "Файл не змінено.";
inline constexpr const char* sheet_not_saved_status = "Таблицю не збережено: файл тарифікації не змінено.";

// "Таблицю «…» збережено в папці «…»."
std::string sheet_saved_status(std::string_view sheet, std::string_view folder);

// "Зведення шкіл записано в папку «…»: …" when the district's table was
// written into `folder`, "Зведення шкіл не складено: …" when it was not.
std::string consolidation_status(bool written, std::string_view folder);

// "Список записано: «…» (відкрийте його в браузері)" when the browser did not
// start (or a replay opened nothing), with the folder of its files.
std::string list_status(std::string_view document, std::string_view folder, bool opened);

}  // namespace tariff
