#include "form/menu_table.h"

#include <algorithm>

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
constexpr AnswerKey rates_keys[] = {
    {"date", AnswerKind::Text}, {"first_rank", AnswerKind::Text}, {"grades", AnswerKind::Numbers}};
constexpr DialogKeys rates_dialog{rates_keys, true};

// A window to read and close.
constexpr DialogKeys reading_window{};

// Nothing that empties the list lies on a single key: create-new needs Shift as
// well. No shortcut is one a text box uses for its own editing on any platform
// (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Backspace,
// Ctrl+Delete, Shift+Insert and the like): take-back, undoing a whole teacher,
// lies on Ctrl+Shift+Backspace.
constexpr MenuCommand commands[] = {
    {"mnuCreate", "Файл", "Утворити нову тарифікацію", "Ctrl+Shift+N", MenuAction::Click, "Command1"},
    {"mnuContinue", "Файл", "Продовжити тарифікацію…", "Ctrl+Shift+O", MenuAction::Command},
    {"mnuAdd", "Файл", "Додати в тарифікацію", "Ctrl+Return", MenuAction::Click, "Command2"},
    {"mnuSummary", "Файл", "Підсумок", "Ctrl+Shift+P", MenuAction::Click, "Command3"},
    {"mnuSaveSheet", "Файл", "Зберегти таблицю", "Ctrl+Shift+S", MenuAction::Command},
    {"mnuList", "Файл", "Тарифікаційний список…", "Ctrl+Shift+L", MenuAction::Command, {}, &heading_dialog},
    {"mnuRemember", "Файл", "Запам'ятати школу й розряди", "Ctrl+Shift+M", MenuAction::Command},
    {"mnuForget", "Файл", "Забути збережене", "Ctrl+Shift+G", MenuAction::Command},
    {"mnuDataFolder", "Файл", "Папка даних…", "", MenuAction::DataFolder, {}, &folder_dialog},
    {"mnuRates", "Файл", "Розряди за тарифною сіткою…", "Ctrl+Shift+J", MenuAction::Rates, {}, &rates_dialog},
    {"mnuTakeBack", "Правка", "Скасувати останнього вчителя", "Ctrl+Shift+Backspace", MenuAction::Command},
    {"mnuRestoreForm", "Правка", "Повернути введене", "Ctrl+Shift+R", MenuAction::Command},
    {"mnuTeachers", "Правка", "Вчителі списку…", "Ctrl+Shift+T", MenuAction::Teachers},
    {"mnuReplace", "Правка", "Замінити вчителя", "Ctrl+Shift+E", MenuAction::Command},
    {"mnuRemove", "Правка", "Вилучити вчителя", "Ctrl+Shift+D", MenuAction::Command},
    {"mnuRerate", "Правка", "Перерахувати список за розрядами форми", "Ctrl+Shift+K", MenuAction::Command},
    {"mnuPreview", "Вигляд", "Перегляд", "F5", MenuAction::Preview},
    {"mnuGuide", "Довідка", "Як працювати", "F1", MenuAction::Guide, {}, &reading_window},
    {"mnuAbout", "Довідка", "Про програму", "", MenuAction::About, {}, &reading_window},
};

}  // namespace

std::span<const MenuCommand> menu_commands() { return commands; }

const MenuCommand* menu_command(std::string_view name) {
    const auto found = std::ranges::find(commands, name, &MenuCommand::name);
    return found == std::end(commands) ? nullptr : &*found;
}

bool replayable(const MenuCommand& command) {
    return command.action == MenuAction::Click || command.action == MenuAction::Command ||
           command.action == MenuAction::Preview || command.action == MenuAction::Teachers ||
           command.action == MenuAction::Rates;
}

}  // namespace tariff
