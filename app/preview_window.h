#pragma once

#include <functional>

#include <QWidget>

#include "commands/preview_command.h"

class QLabel;
class QPlainTextEdit;

namespace tariff {

// "Перегляд": a panel of the form's window, beside the form, that shows what
// "Додати в тарифікацію" would do now, the lines it would append or the messages it
// would show. It writes nothing and changes nothing of the form.
class PreviewWindow : public QWidget {
public:
    explicit PreviewWindow(QWidget* form_window);

    void show_preview(const TeacherPreview& preview);
    // Told when the panel is shown or hidden.
    void set_shown_listener(std::function<void(bool)> listener) { shown_listener_ = std::move(listener); }
    // The lines shown, one per line of the block.
    QStringList lines() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void(bool)> shown_listener_;
    QLabel* readings_;
    QLabel* messages_;
    QLabel* heading_;
    QPlainTextEdit* lines_;
};

}  // namespace tariff
