#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "commands/dialog_answer.h"

class QWidget;

namespace tariff {

struct FieldDialog;

// A dialog of captioned fields in Qt's widgets, as "Тарифікаційний список…"
// asks for the heading (what stands over "ЗАТВЕРДЖУЮ", the head, the date
// "станом на", the commission): a line box for a text, a box of lines for a
// list, one item a line.
class ListDialog {
public:
    static DialogAnswer ask(QWidget* parent, const FieldDialog& dialog, DialogAnswer shown);

    // Opens the written document in the system's browser, or through the opener set.
    static bool open(const std::filesystem::path& document);
    // What opens the written document; an empty opener brings the system's browser back.
    using Opener = std::function<void(const std::filesystem::path& document)>;
    static void set_opener(Opener opener);
};

}  // namespace tariff
