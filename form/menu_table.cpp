#include "form/menu_table.h"

#include <algorithm>

namespace tariff {

namespace {

// Nothing that empties the list lies on a single key: create-new needs Shift as well.
constexpr MenuCommand commands[] = {
    {"mnuCreate", "Файл", "Утворити нову тарифікацію", "Ctrl+Shift+N", MenuAction::Click, "Command1"},
    {"mnuAdd", "Файл", "Додати в тарифікацію", "Ctrl+Return", MenuAction::Click, "Command2"},
    {"mnuSummary", "Файл", "Підсумок", "Ctrl+Shift+P", MenuAction::Click, "Command3"},
    {"mnuTakeBack", "Правка", "Скасувати останнього вчителя", "Ctrl+Z", MenuAction::Command},
    {"mnuRestoreForm", "Правка", "Повернути введене", "Ctrl+Shift+R", MenuAction::Command},
    {"mnuPreview", "Вигляд", "Перегляд", "F5", MenuAction::Preview},
};

}  // namespace

std::span<const MenuCommand> menu_commands() { return commands; }

const MenuCommand* menu_command(std::string_view name) {
    const auto found = std::ranges::find(commands, name, &MenuCommand::name);
    return found == std::end(commands) ? nullptr : &*found;
}

}  // namespace tariff
