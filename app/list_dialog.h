#pragma once

#include <filesystem>
#include <functional>

class QWidget;

namespace tariff {

class Commands;

// "Файл → Тарифікаційний список…" in the window: asks for the heading (what
// stands over "ЗАТВЕРДЖУЮ", the head, the date "станом на", the commission),
// keeps it in the settings file, writes the list's files and opens the
// document in the system's browser.
class ListDialog {
public:
    static void run(QWidget* parent, Commands& commands, const std::filesystem::path& settings_file);

    // What opens the written document; an empty opener brings the system's browser back.
    using Opener = std::function<void(const std::filesystem::path& document)>;
    static void set_opener(Opener opener);
};

}  // namespace tariff
