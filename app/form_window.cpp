#include "app/form_window.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/control_widgets.h"
#include "app/form_fonts.h"
#include "app/form_menu.h"
#include "app/gap_label.h"
#include "app/preview_window.h"
#include "statement/data_folder.h"

namespace tariff {

FormWindow::FormWindow(std::filesystem::path folder, QWidget* parent)
    : QWidget(parent),
      commands_(form_, std::move(folder), messenger_),
      menu_bar_(make_menu_bar(this, [this](const MenuCommand& c) { run_menu_command(c); })),
      client_(new QWidget(this)),
      preview_(new PreviewWindow(this)) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Тарифікація"));
    setFont(form_font(window_font));
    const double dpi = logicalDpiX();
    client_->setFixedSize(twips_to_pixels(client_width, dpi), twips_to_pixels(client_height, dpi));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_bar_);
    layout->addWidget(client_);
    // the window is as large as the menu bar and the form's client area, no larger
    layout->setSizeConstraint(QLayout::SetFixedSize);
    build();
    preview_update_.setSingleShot(true);
    preview_update_.setInterval(0);
    connect(&preview_update_, &QTimer::timeout, this, [this] { preview_->show_preview(form_); });
    preview_->set_shown_listener([this](bool shown) { action("mnuPreview")->setChecked(shown); });
    form_.set_listener([this](std::size_t control) {
        show_control(control);
        if (preview_->isVisible()) preview_update_.start();
    });
}

void FormWindow::build() {
    const double dpi = logicalDpiX();
    QWidget* frame = nullptr;
    // created in the table's order, so that later controls stack above earlier ones
    for (const Control& c : controls()) {
        QWidget* parent = c.container == Container::Frame1 ? frame : client_;
        QWidget* w = make_widget(c, parent);
        // an editable list hands the keys on to its own box
        if (auto* combo = qobject_cast<QComboBox*>(w)) keep_menu_shortcuts(combo->lineEdit());
        if (c.kind == Kind::TextBox || c.kind == Kind::ComboBox) keep_menu_shortcuts(w);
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
        gaps.reserve(boxes.size());
        for (const QRect& b : boxes)
            gaps.push_back({double(b.left() - area.left()), double(b.left() + b.width() - area.left())});
        label->set_gaps(std::move(gaps));
    }
}

QAction* FormWindow::action(std::string_view name) const {
    return findChild<QAction*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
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
    const std::optional<std::filesystem::path> copy_before = commands_.kept_copy();
    if (commands_.click(controls()[control].name) != AfterCommand::EndProgram) {
        // create-new asks nothing: where it kept the old list goes in the title
        if (const auto& copy = commands_.kept_copy(); copy && copy != copy_before)
            setWindowTitle(QStringLiteral("Тарифікація — попередній список збережено у «%1»")
                               .arg(QString::fromStdString(path_to_utf8(copy->filename()))));
        return;
    }
    ended_ = true;
    close();
    QCoreApplication::quit();
}

void FormWindow::run_menu_command(const MenuCommand& command) {
    switch (command.action) {
        case MenuAction::Click: static_cast<QAbstractButton*>(widget(command.button))->click(); break;
        case MenuAction::TakeBack: commands_.take_back(); break;
        case MenuAction::Preview: show_preview(!preview_->isVisible()); break;
    }
}

void FormWindow::show_preview(bool shown) {
    if (!shown) {
        preview_->hide();
        return;
    }
    preview_->show_preview(form_);
    if (!preview_->isVisible()) {
        // as tall as the form, beside it where the screen has room, over its right edge where not
        const QRect screen = this->screen()->availableGeometry();
        preview_->resize(preview_->width(), std::min(height(), screen.height()));
        const QPoint right = frameGeometry().topRight() + QPoint(1, 0);
        preview_->move(std::max(screen.left(), std::min(right.x(), screen.right() - preview_->frameGeometry().width())),
                       right.y());
    }
    preview_->show();
    preview_->raise();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    preview_->close();
    QWidget::closeEvent(event);
}

}  // namespace tariff
