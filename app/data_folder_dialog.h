#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "commands/dialog_answer.h"

class QWidget;

namespace tariff {

// "Файл → Папка даних…" as a person answers it: whether to make a missing
// folder or choose another, and Qt's folder dialog.
class DataFolderDialog {
public:
    enum class MissingAnswer { Create, ChooseOther, Cancel };
    // The questions the dialog asks a person; tests answer them instead.
    struct Asker {
        std::function<MissingAnswer(QWidget* parent, const std::filesystem::path& folder)> missing;
        // the folder chosen, nullopt when the operator cancels
        std::function<std::optional<std::filesystem::path>(QWidget* parent, const std::filesystem::path& start)> choose;
    };
    static void set_asker(Asker asker);

    // The answer's `folder` and `create`, or a cancel.
    static DialogAnswer ask(QWidget* parent, DialogAnswer shown);
};

}  // namespace tariff
