#include "form/menu_table.h"

#include <algorithm>

#include "form/form_commands.h"

namespace tariff {

namespace {

// "Тарифікаційний список…": the list's heading.
constexpr AnswerKey heading_keys[] = {
    {"approval", AnswerKind::Text},  {"head_title", AnswerKind::Text}, {"head", AnswerKind::Text},
    {"date", AnswerKind::Text},      {"chair", AnswerKind::Text},      {"commission", AnswerKind::Texts},
    {"full_name", AnswerKind::Text}, {"edrpou", AnswerKind::Text},
};
constexpr DialogKeys heading_dialog{heading_keys};

// "Папка даних…": the folder chosen, and whether a missing one is made.
constexpr AnswerKey folder_keys[] = {{"folder", AnswerKind::Text}, {"create", AnswerKind::Flag}};
constexpr DialogKeys folder_dialog{folder_keys, true};

// "Розряди за тарифною сіткою…": the date, the first grade's salary and the grades of Text110 to Text115.
constexpr AnswerKey rates_keys[] = {{"date", AnswerKind::Text},
                                    {"first_rank", AnswerKind::Text},
                                    {"grades", AnswerKind::Numbers},
                                    {"pupils", AnswerKind::Text}};
constexpr DialogKeys rates_dialog{rates_keys, true};

// "Зведення шкіл…": the folders of the schools, the first one the table's.
constexpr AnswerKey consolidation_keys[] = {{"folders", AnswerKind::Texts}};
constexpr DialogKeys consolidation_dialog{consolidation_keys, true};

// A window to read and close.
constexpr DialogKeys reading_window{};

// Nothing that empties the list lies on a single key: create-new needs Shift as
// well. No shortcut is one a text box uses for its own editing on any platform
// (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Backspace,
// Ctrl+Delete, Shift+Insert and the like): take-back, undoing a whole teacher,
// lies on Ctrl+Shift+Backspace.
constexpr MenuCommand commands[] = {
    {"mnuCreate", "Файл", "Утворити нову тарифікацію", "Ctrl+Shift+N", [](MenuTarget& t) { t.click("Command1"); }},
    {"mnuContinue", "Файл", "Продовжити тарифікацію…", "Ctrl+Shift+O",
     [](MenuTarget& t) { t.commands().continue_list(); }},
    {"mnuAdd", "Файл", "Додати в тарифікацію", "Ctrl+Return", [](MenuTarget& t) { t.click("Command2"); }},
    {"mnuSummary", "Файл", "Підсумок", "Ctrl+Shift+P", [](MenuTarget& t) { t.click("Command3"); }},
    {"mnuSaveSheet", "Файл", "Зберегти таблицю", "Ctrl+Shift+S", [](MenuTarget& t) { t.commands().save_sheet(); }},
    {"mnuList", "Файл", "Тарифікаційний список…", "Ctrl+Shift+L", [](MenuTarget& t) { t.write_list(); },
     &heading_dialog},
    {"mnuRemember", "Файл", "Запам'ятати школу й розряди", "Ctrl+Shift+M",
     [](MenuTarget& t) { t.commands().remember(); }},
    {"mnuForget", "Файл", "Забути збережене", "Ctrl+Shift+G", [](MenuTarget& t) { t.commands().forget(); }},
    {"mnuDataFolder", "Файл", "Папка даних…", "", [](MenuTarget& t) { t.choose_data_folder(); }, &folder_dialog},
    {"mnuRates", "Файл", "Розряди за тарифною сіткою…", "Ctrl+Shift+J", [](MenuTarget& t) { t.choose_rates(); },
     &rates_dialog},
    {"mnuConsolidate", "Файл", "Зведення шкіл…", "Ctrl+Shift+H", [](MenuTarget& t) { t.consolidate(); },
     &consolidation_dialog},
    {"mnuTakeBack", "Правка", "Скасувати останнього вчителя", "Ctrl+Shift+Backspace",
     [](MenuTarget& t) { t.commands().take_back(); }},
    {"mnuRestoreForm", "Правка", "Повернути введене", "Ctrl+Shift+R",
     [](MenuTarget& t) { t.commands().restore_form(); }},
    {"mnuTeachers", "Правка", "Вчителі списку…", "Ctrl+Shift+T", [](MenuTarget& t) { t.list_teachers(); }},
    {"mnuReplace", "Правка", "Замінити вчителя", "Ctrl+Shift+E", [](MenuTarget& t) { t.commands().replace_teacher(); }},
    {"mnuRemove", "Правка", "Вилучити вчителя", "Ctrl+Shift+D", [](MenuTarget& t) { t.commands().remove_teacher(); }},
    {"mnuCheckingHours", "Правка", "Перевірка зошитів за годинами уроків", "Ctrl+Shift+U",
     [](MenuTarget& t) { t.commands().checking_from_lessons(); }},
    {"mnuRerate", "Правка", "Перерахувати список за розрядами форми", "Ctrl+Shift+K",
     [](MenuTarget& t) { t.commands().rerate(); }},
    {"mnuPreview", "Вигляд", "Перегляд", "F5", [](MenuTarget& t) { t.toggle_preview(); }, nullptr, true},
    {"mnuGuide", "Довідка", "Як працювати", "F1", [](MenuTarget& t) { t.show_guide(); }, &reading_window},
    {"mnuAbout", "Довідка", "Про програму", "", [](MenuTarget& t) { t.show_about(); }, &reading_window},
};

}  // namespace

std::span<const MenuCommand> menu_commands() { return commands; }

const MenuCommand* menu_command(std::string_view name) {
    const auto found = std::ranges::find(commands, name, &MenuCommand::name);
    return found == std::end(commands) ? nullptr : &*found;
}

bool replayable(const MenuCommand& command) { return !command.dialog || !command.dialog->needs_answer; }

}  // namespace tariff
