#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "commands/dialog_answer.h"

class QWidget;

namespace tariff {

// "Файл → Зведення шкіл…" in Qt's widgets: the list of folders, "Додати
// папку…" with Qt's folder dialog, "Вилучити" for the current one, OK and cancel.
class ConsolidationDialog {
public:
    // The folder a person picks, starting at `start`; nothing on a cancel. Tests pick instead.
    using Picker =
        std::function<std::optional<std::filesystem::path>(QWidget* parent, const std::filesystem::path& start)>;
    static void set_picker(Picker picker);

    static DialogAnswer ask(QWidget* parent, DialogAnswer shown, const std::filesystem::path& start);
};

}  // namespace tariff
