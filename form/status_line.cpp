#include "form/status_line.h"

#include <array>

namespace tariff {

namespace {

// The noun after a count, as Ukrainian agrees it: 1, 21 вчитель; 2–4, 22 вчителі; 5–20, 11–14 вчителів.
std::string teachers_noun(std::size_t n) {
    if (n % 10 == 1 && n % 100 != 11) return "вчитель";
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return "вчителі";
    return "вчителів";
}

struct ChangeWords {
    FileChange change;
    const char* before_teacher;
    const char* before_file;
    const char* after_file;
};

// in the order of FileChange
constexpr std::array<ChangeWords, 8> change_words{{
    {FileChange::Added, "Додано вчителя «", "» у файл «", "»"},
    {FileChange::AddedWithoutSchool, "Додано вчителя «", "» у файл «", "», бо назву школи не задано"},
    {FileChange::TakenBack, "Скасовано вчителя «", "»: його блок прибрано з файлу «", "», дані повернуто у форму"},
    {FileChange::Replaced, "Замінено вчителя «", "» у файлі «", "»"},
    {FileChange::Removed, "Вилучено вчителя «", "» з файлу «", "»"},
    {FileChange::Created, "", "Утворено нову тарифікацію у файлі «", "»"},
    {FileChange::Continued, "", "Продовжено тарифікацію з файлу «", "»"},
    {FileChange::Rerated, "", "Перераховано за розрядами форми список у файлі «", "»"},
}};

}  // namespace

std::string count_words(const std::optional<StatementCount>& count) {
    if (!count) return {};
    return "у файлі " + std::to_string(count->teachers) + " " + teachers_noun(count->teachers) +
           (count->summary ? ", підсумок уже записано" : ", підсумку ще немає");
}

std::string file_status(FileChange change, std::string_view teacher, std::string_view file,
                        const std::optional<StatementCount>& count) {
    const ChangeWords& w = change_words[static_cast<std::size_t>(change)];
    std::string text = w.before_teacher;
    if (!text.empty()) text += teacher;
    text.append(w.before_file).append(file).append(w.after_file);
    const std::string counted = count_words(count);
    return counted.empty() ? text + "." : text + ": " + counted;
}

std::string consolidation_status(bool written, std::string_view folder) {
    if (!written) return "Зведення шкіл не складено: про причину сказано в повідомленні.";
    return "Зведення шкіл записано в папку «" + std::string(folder) +
           "»: «Зведена тарифікація.html» і «Зведена тарифікація.csv».";
}

std::string list_status(std::string_view document, std::string_view folder, bool opened) {
    std::string text = "Список записано: «" + std::string(document) + "»";
    if (opened) return text + " (відкрито в браузері)";
    return text + " (відкрийте його в браузері); файли списку — у папці «" + std::string(folder) + "»";
}

std::string sheet_saved_status(std::string_view sheet, std::string_view folder) {
    return "Таблицю «" + std::string(sheet) + "» збережено в папці «" + std::string(folder) + "».";
}

}  // namespace tariff
