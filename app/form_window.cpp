#include "app/form_window.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "app/control_widgets.h"
#include "app/form_fonts.h"
#include "app/gap_label.h"

namespace tar {

FormWindow::FormWindow(std::filesystem::path folder, QWidget* parent)
    : QWidget(parent), commands_(form_, std::move(folder), messenger_) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Тарифікація"));
    setFont(form_font(window_font));
    const double dpi = logicalDpiX();
    setFixedSize(twips_to_pixels(client_width, dpi), twips_to_pixels(client_height, dpi));
    build();
    form_.set_listener([this](std::size_t control) { show_control(control); });
}

void FormWindow::build() {
    const double dpi = logicalDpiX();
    QWidget* frame = nullptr;
    // created in the table's order, so that later controls stack above earlier ones
    for (const Control& c : controls()) {
        QWidget* parent = c.container == Container::Frame1 ? frame : this;
        QWidget* w = make_widget(c, parent);
        w->setGeometry(pixel_rect(c.geometry, dpi));
        if (c.kind == Kind::Frame) frame = w;
        widgets_.push_back(w);
    }
    fit_gaps();
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        show_control(i);
        connect_control(i);
    }
    QWidget* previous = nullptr;
    for (std::string_view name : focus_order()) {
        QWidget* next = widget(name);
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

void FormWindow::fit_gaps() {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (controls()[i].kind != Kind::Label) continue;
        auto* label = static_cast<GapLabel*>(widgets_[i]);
        const QRect area = label->geometry();
        std::vector<QRect> boxes;
        for (std::size_t j = i + 1; j < widgets_.size(); ++j)
            if (controls()[j].kind == Kind::TextBox && widgets_[j]->parentWidget() == label->parentWidget() &&
                widgets_[j]->geometry().intersects(area))
                boxes.push_back(widgets_[j]->geometry());
        if (boxes.empty() || static_cast<int>(boxes.size()) != gap_count(QString::fromStdString(controls()[i].caption)))
            continue;
        std::ranges::sort(boxes, {}, &QRect::left);
        std::vector<GapLabel::Span> gaps;
        for (const QRect& b : boxes)
            gaps.push_back({double(b.left() - area.left()), double(b.left() + b.width() - area.left())});
        label->set_gaps(std::move(gaps));
    }
}

QWidget* FormWindow::widget(std::string_view name) const {
    const auto i = control_index(name);
    return i ? widgets_[*i] : nullptr;
}

void FormWindow::show_control(std::size_t control) {
    const bool was_showing = std::exchange(showing_, true);
    show_state(widgets_[control], controls()[control].kind, form_.state(control));
    showing_ = was_showing;
}

template <typename Change>
void FormWindow::take(std::size_t control, Change change) {
    if (showing_) return;
    change(controls()[control].name);
    show_control(control);
}

void FormWindow::connect_control(std::size_t i) {
    QWidget* w = widgets_[i];
    switch (controls()[i].kind) {
        case Kind::TextBox:
            connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this, [this, i](const QString& text) {
                take(i, [&](const std::string& name) { form_.set_text(name, text.toStdString()); });
            });
            break;
        case Kind::ComboBox:
            connect(static_cast<QComboBox*>(w), &QComboBox::editTextChanged, this, [this, i](const QString& text) {
                take(i, [&](const std::string& name) { form_.set_text(name, text.toStdString()); });
            });
            break;
        case Kind::CheckBox:
            connect(static_cast<QCheckBox*>(w), &QCheckBox::toggled, this, [this, i](bool ticked) {
                take(i, [&](const std::string& name) { form_.set_ticked(name, ticked); });
            });
            break;
        case Kind::OptionButton:
            // a click on the chosen option leaves it chosen: the model says so
            connect(static_cast<QRadioButton*>(w), &QRadioButton::clicked, this,
                    [this, i] { take(i, [&](const std::string& name) { form_.choose(name); }); });
            break;
        case Kind::CommandButton:
            connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [this, i] { run_command(i); });
            break;
        case Kind::Label:
        case Kind::Frame: break;
    }
}

void FormWindow::run_command(std::size_t control) {
    if (commands_.click(controls()[control].name) != AfterCommand::EndProgram) return;
    ended_ = true;
    close();
    QCoreApplication::quit();
}

}  // namespace tar
