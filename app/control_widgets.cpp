#include "app/control_widgets.h"

#include <cmath>
#include <limits>
#include <span>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include "app/form_fonts.h"
#include "app/gap_label.h"
#include "teacher/categories.h"

namespace tariff {

namespace {

QString qtext(const std::string& s) { return QString::fromStdString(s); }

// The form rejects no text: a box would otherwise cut what is typed or pasted
// at 32767 characters without a word.
constexpr int unlimited_length = std::numeric_limits<int>::max();

QWidget* new_widget(const Control& c, QWidget* parent) {
    switch (c.kind) {
        case Kind::TextBox: {
            auto* box = new QLineEdit(parent);
            box->setMaxLength(unlimited_length);
            if (c.centred) box->setAlignment(Qt::AlignCenter);
            return box;
        }
        case Kind::CheckBox: return new QCheckBox(qtext(c.caption), parent);
        case Kind::OptionButton: {
            // the model keeps the group exclusive; Qt's own exclusivity would
            // refuse to un-choose the last option at the reset and let Tab
            // reach only the chosen one (a screen reader still hears option
            // buttons: app/accessible_form.h)
            auto* option = new QRadioButton(qtext(c.caption), parent);
            option->setAutoExclusive(false);
            return option;
        }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);  // a typed text stays as typed
            combo->lineEdit()->setMaxLength(unlimited_length);
            for (const std::string_view item : c.items)
                combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
            return combo;
        }
        case Kind::Label: {
            auto* label = new GapLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case Kind::Frame: {
            auto* frame = new QGroupBox(qtext(c.caption), parent);
            // the caption breaks the frame's top line, as the grid's first
            // headers expect; styles that put it above the line would crowd them
            if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
                style->setParent(frame);
                frame->setStyle(style);
            }
            return frame;
        }
        case Kind::CommandButton: {
            auto* button = new QPushButton(qtext(c.caption), parent);
            button->setAutoDefault(false);
            return button;
        }
    }
    return nullptr;
}

// The roles a kind of widget paints its background with: a box fills its
// Base, a check box or a button its Button, the rest their Window.
std::span<const QPalette::ColorRole> background_roles(Kind kind) {
    static constexpr QPalette::ColorRole box[] = {QPalette::Base};
    static constexpr QPalette::ColorRole button[] = {QPalette::Window, QPalette::Button};
    static constexpr QPalette::ColorRole other[] = {QPalette::Window};
    switch (kind) {
        case Kind::TextBox:
        case Kind::ComboBox: return box;
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::CommandButton: return button;
        case Kind::Label:
        case Kind::Frame: break;
    }
    return other;
}

void show_background(QWidget* w, Kind kind, Background background) {
    const QColor colour = background_colour(background);
    const auto roles = background_roles(kind);
    if (!colour.isValid()) {
        if (w->testAttribute(Qt::WA_SetPalette)) {
            w->setPalette(QPalette());
            w->setAutoFillBackground(false);
        }
        return;
    }
    if (w->testAttribute(Qt::WA_SetPalette) && w->palette().color(roles.front()) == colour) return;
    QPalette p = w->palette();
    for (const QPalette::ColorRole role : roles)
        p.setColor(role, colour);  // in every group, so a disabled box keeps it
    w->setPalette(p);
    if (roles.front() == QPalette::Window) w->setAutoFillBackground(true);
}

void show_text(QWidget* w, Kind kind, const QString& text) {
    switch (kind) {
        case Kind::TextBox: {
            auto* box = static_cast<QLineEdit*>(w);
            if (box->text() != text) box->setText(text);
            break;
        }
        case Kind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(w);
            // the list's current item follows a text the form sets (none for a text of no item),
            // so that Down and Up count from what the box shows; the operator's own typing is left alone
            const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            const bool stale = combo->currentIndex() != item && !combo->hasFocus() && !combo->lineEdit()->hasFocus();
            if (combo->currentText() == text && !stale) break;
            combo->setCurrentIndex(item);
            if (combo->currentText() != text) combo->setEditText(text);
            break;
        }
        case Kind::Label: {
            auto* label = static_cast<QLabel*>(w);
            if (label->text() != text) label->setText(text);
            break;
        }
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::Frame:
        case Kind::CommandButton: break;  // fixed captions
    }
}

}  // namespace

QWidget* make_widget(const Control& control, QWidget* parent) {
    QWidget* w = new_widget(control, parent);
    w->setObjectName(qtext(control.name));
    w->setFont(form_font(control.font));
    w->setFocusPolicy(control.kind == Kind::Label || control.kind == Kind::Frame ? Qt::NoFocus : Qt::StrongFocus);
    if (!control.what.empty()) {
        // named as its label names it, capital first
        QString name = qtext(control.what);
        name[0] = name[0].toUpper();
        w->setAccessibleName(name);
        if (auto* combo = qobject_cast<QComboBox*>(w)) combo->lineEdit()->setAccessibleName(name);
    }
    return w;
}

void show_state(QWidget* w, Kind kind, const ControlState& state) {
    show_text(w, kind, qtext(state.text));
    if (auto* button = qobject_cast<QAbstractButton*>(w);
        button && button->isCheckable() && button->isChecked() != state.checked)
        button->setChecked(state.checked);
    // both return at once when nothing changes
    w->setVisible(state.visible);
    w->setEnabled(state.enabled);
    show_background(w, kind, state.background);
}

QColor background_colour(Background background) {
    switch (background) {
        case Background::Standard: return {};
        case Background::LightGrey: return {224, 224, 224};
        case Background::White: return {255, 255, 255};
        case Background::ButtonFace: return QApplication::palette().color(QPalette::Active, QPalette::Button);
    }
    return {};
}

}  // namespace tariff
