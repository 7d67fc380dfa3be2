#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include <QWidget>

#include "app/message_dialog.h"
#include "form/commands.h"
#include "form/form.h"

namespace tar {

// Form1: one widget per control of the table, mirroring the form model. Edits,
// ticks and choices go into the model, every change of the model comes back
// onto the widgets, and the buttons run the commands.
class FormWindow : public QWidget {
public:
    explicit FormWindow(std::filesystem::path folder, QWidget* parent = nullptr);

    // The widget of a control by its name, or nullptr.
    QWidget* widget(std::string_view name) const;
    QWidget* widget(std::size_t control) const { return widgets_[control]; }
    const Form& form() const { return form_; }
    // Set once the summary command has ended the program.
    bool ended() const { return ended_; }

private:
    void build();
    // Tells each caption with runs of blanks which boxes stand in them.
    void fit_gaps();
    void connect_control(std::size_t control);
    void show_control(std::size_t control);
    // A change a person made on a widget: into the model, and the model's
    // answer back onto the widget.
    template <typename Change>
    void take(std::size_t control, Change change);
    void run_command(std::size_t control);

    Form form_;
    DialogMessenger messenger_{this};
    Commands commands_;
    std::vector<QWidget*> widgets_;
    bool showing_ = false;  // the model is being put on the widgets
    bool ended_ = false;
};

}  // namespace tar
