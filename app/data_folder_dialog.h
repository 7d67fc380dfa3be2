#pragma once

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace tariff {

class Commands;

// "Файл → Папка даних…": the data folder chosen or made at the operator's
// request, given to the commands and kept in the settings file.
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

    // Runs the dialog; messages go to the message boxes.
    static void run(QWidget* parent, Commands& commands, const std::filesystem::path& settings_file);
};

}  // namespace tariff
