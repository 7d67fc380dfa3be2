#include "app/form_window.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "app/accessible_form.h"
#include "app/consolidation_dialog.h"
#include "app/control_widgets.h"
#include "app/data_folder_dialog.h"
#include "app/form_fonts.h"
#include "app/form_menu.h"
#include "app/gap_label.h"
#include "app/grid_dialog.h"
#include "app/help_dialogs.h"
#include "app/keyboard.h"
#include "app/list_dialog.h"
#include "app/number_mark.h"
#include "app/preview_window.h"
#include "app/status_bar.h"
#include "app/teacher_list_dialog.h"
#include "form/control_names.h"
#include "form/number_marks.h"
#include "form/rates_dialog.h"
#include "form/status_line.h"
#include "form/teacher_binding.h"
#include "form/window_title.h"
#include "frontend/window_fit.h"

namespace tariff {

FormWindow::FormWindow(std::filesystem::path folder, QWidget* parent)
    : QWidget(parent),
      commands_(form_, std::move(folder), messenger_),
      menu_bar_(make_menu_bar(this, [this](const MenuCommand& c) { run_menu_command(c); })),
      status_(new StatusBar(this)),
      row_(new QHBoxLayout),
      client_(new QWidget),
      scroll_(new QScrollArea(this)) {
    setObjectName(form_window_name);
    client_->setObjectName(form_area_name);
    window_commands_.show_title();
    setFont(form_font(window_font));
    const double dpi = logicalDpiX();
    client_->setFixedSize(twips_to_pixels(client_width, dpi), twips_to_pixels(client_height, dpi));
    scroll_->setObjectName("FormScroll");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(client_);
    // the status line lies under the form, outside its area, as the menu bar lies above it
    status_->setObjectName(status_line_name);
    status_->setTextFormat(Qt::PlainText);
    status_->setFont(QFont(form_font_family(), QApplication::font().pointSize(), QFont::Normal, false));
    status_->setContentsMargins(4, 2, 4, 2);
    status_->setMinimumWidth(1);  // a long text is cut, never widens the window
    // a reader hears the line's text as its name, told each time it changes (app/accessible_form.h)
    status_->setAccessibleDescription(QString::fromUtf8(status_line_words));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_bar_);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    row_->addWidget(scroll_, 1);
    layout->addLayout(row_, 1);
    layout->addWidget(status_);
    build();
    focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this] { show_status(); });
    preview_update_.setSingleShot(true);
    preview_update_.setInterval(0);
    connect(&preview_update_, &QTimer::timeout, this, [this] { preview_->show_preview(commands_.preview()); });
    form_.set_listener([this](std::size_t control) {
        show_control(control);
        if (preview_ && preview_->isVisible()) preview_update_.start();
    });
    fit_to_screen();
}

// The preview goes with the window's children, after the window has stopped
// being a FormWindow: it must not tell the window it is hidden then.
FormWindow::~FormWindow() {
    disconnect(focus_watch_);
    if (preview_) preview_->set_shown_listener({});
}

void FormWindow::build() {
    const double dpi = logicalDpiX();
    QWidget* frame = nullptr;
    // created in the table's order, so that later controls stack above earlier ones
    for (const Control& c : controls()) {
        QWidget* parent = c.container == Container::Frame1 ? frame : client_;
        QWidget* w = make_widget(c, parent);
        show_reader_name(w, control_name(form_, widgets_.size()));
        // an editable list hands the keys on to its own box
        if (auto* combo = qobject_cast<QComboBox*>(w)) keep_menu_shortcuts(combo->lineEdit());
        if (c.kind == Kind::TextBox || c.kind == Kind::ComboBox) keep_menu_shortcuts(w);
        w->setGeometry(qrect(pixel_rect(c.geometry, dpi)));
        if (c.kind == Kind::Frame) frame = w;
        widgets_.push_back(w);
        marks_.push_back(nullptr);
    }
    fit_gap_labels(widgets_, dpi);
    add_form_mnemonics(this, [this](std::string_view name) { return widget(name); });
    add_subject_search(this, [this](std::string_view name) { return widget(name); });
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        show_control(i);
        connect_control(i);
    }
    show_marks();
    QWidget* previous = nullptr;
    for (std::string_view name : focus_order()) {
        QWidget* next = widget(name);
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
    // the operator starts with the school: the window gives the focus to
    // Text1 when it becomes active, its text selected, so typing replaces it
    auto* school = static_cast<QLineEdit*>(widget("Text1"));
    school->setFocus(Qt::OtherFocusReason);
    school->selectAll();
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
    marks_due_ = true;
    for (std::string_view named : named_by(controls()[control].name))
        if (const auto i = control_index(named); i && *i < widgets_.size())
            show_reader_name(widgets_[*i], control_name(form_, *i));
}

void FormWindow::show_marks() {
    marks_due_ = false;
    std::vector<std::optional<std::string>> now(marks_.size());
    for (MisreadBox& m : commands_.marks())
        if (const auto i = control_index(m.box); i && !now[*i]) now[*i] = std::move(m.reading);
    bool focused_changed = false;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (!marks_[i] && !now[i]) continue;
        // made when first needed: most boxes never hold a slip, and the window starts sooner
        if (!marks_[i]) marks_[i] = new NumberMark(widgets_[i]);
        if (marks_[i]->reading() == QString::fromStdString(now[i].value_or(""))) continue;
        marks_[i]->show_reading(now[i]);
        if (widgets_[i]->hasFocus()) focused_changed = true;
    }
    if (focused_changed) show_status();
}

void FormWindow::show_status() {
    const QWidget* focused = QApplication::focusWidget();
    for (std::size_t i = 0; i < marks_.size(); ++i)
        if (marks_[i] && widgets_[i] == focused && marks_[i]->isVisibleTo(client_)) {
            status_->show_line(
                QString::fromStdString(misread_line({controls()[i].name, marks_[i]->reading().toStdString()})));
            return;
        }
    status_->show_line(QString::fromStdString(commands_.status()));
}

template <typename Change>
void FormWindow::take(std::size_t control, Change change) {
    if (showing_) return;
    change(controls()[control].name);
    show_control(control);
    if (marks_due_) show_marks();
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

void FormWindow::show_title(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

void FormWindow::show_status(const std::string&) {
    show_marks();
    show_status();
}

void FormWindow::focus_box(std::string_view box) {
    if (!widgets_.empty()) tariff::focus_box(widget(box));  // none while the window is being built
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!ended_ && !window_commands_.may_close()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void FormWindow::run_command(std::size_t control) {
    if (window_commands_.run_button(controls()[control].name) != AfterCommand::EndProgram) return;
    ended_ = true;
    close();
    QCoreApplication::quit();
}

std::optional<DialogAnswer> FormWindow::ask_fields(const FieldDialog& dialog, DialogAnswer shown) {
    return ListDialog::ask(this, dialog, std::move(shown));
}

std::optional<DialogAnswer> FormWindow::ask_folder(DialogAnswer shown) {
    return DataFolderDialog::ask(this, std::move(shown));
}

std::optional<DialogAnswer> FormWindow::ask_consolidation(DialogAnswer shown) {
    return ConsolidationDialog::ask(this, std::move(shown), commands_.folder());
}

void FormWindow::click(std::string_view button) { static_cast<QAbstractButton*>(widget(button))->click(); }

void FormWindow::toggle_preview() { show_preview(!(preview_ && preview_->isVisible())); }

std::optional<std::size_t> FormWindow::pick_teacher(const TeacherRows& rows) {
    return tariff::pick_teacher(this, rows);
}

void FormWindow::show_guide(const Message& guide) { show_operator_guide(this, guide); }

void FormWindow::show_about(const Message& about) { tariff::show_about(this, about); }

std::optional<DialogAnswer> FormWindow::ask_rates(DialogAnswer shown) {
    return GridDialog(this, commands_.first_rank_table()).answer("mnuRates", std::move(shown));
}

std::string FormWindow::today() const {
    const QDate today = QDate::currentDate();
    return form_date(today.year(), today.month(), today.day());
}

void FormWindow::show_waiting(bool waiting) {
    if (waiting)
        waiting_.emplace();
    else
        waiting_.reset();
}

bool FormWindow::open_document(const std::filesystem::path& document) { return ListDialog::open(document); }

void FormWindow::show_preview(bool shown) {
    if (!preview_) {
        if (!shown) return;
        // made on first use, so that starting the program never waits for it
        preview_ = new PreviewWindow(this);
        preview_->set_shown_listener([this](bool visible) { action("mnuPreview")->setChecked(visible); });
        row_->addWidget(preview_);
    }
    if (shown) preview_->show_preview(commands_.preview());
    preview_->setVisible(shown);
    fit_to_screen();
}

void FormWindow::fit_to_screen() {
    const QRect available = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    fitted_frame_ = frame;
    const bool preview = preview_ && preview_->isVisibleTo(this);
    // the menu bar and the status line stand outside the form, above and below it
    const int bars = menu_bar_->sizeHint().height() + status_->sizeHint().height();
    const WindowFit fit = fit_window({client_->width(), client_->height()}, bars, preview,
                                     {{available.width(), available.height()}, {frame.width(), frame.height()}},
                                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_));
    if (preview) preview_->setFixedWidth(fit.preview_width);
    setFixedSize(fit.window.width, fit.window.height);
    // the buttons at the form's right stay in view when the preview narrows it
    if (fit.scrolls_across) scroll_->ensureWidgetVisible(widget("Command3"), 0, 0);
    if (!isVisible()) return;
    // a window grown by the preview moves back onto the screen
    const QSize outer = size() + frame;
    const PixelPoint kept =
        kept_within({available.left(), available.top(), available.right() + 1, available.bottom() + 1}, {x(), y()},
                    {outer.width(), outer.height()});
    if (QPoint(kept.x, kept.y) != pos()) move(kept.x, kept.y);
}

void FormWindow::tell_problems(const SettingsProblems& problems) {
    if (!problems.empty()) messenger_.show({notice_title, problems.message()});
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fit_to_screen();
}

// The window manager frames a shown window after it is first placed: the
// title bar counts against the screen's room from then on.
void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (frameGeometry().size() - geometry().size() != fitted_frame_) fit_to_screen();
}

}  // namespace tariff
