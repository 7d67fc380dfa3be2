#include "app/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTranslator>

#include "app/gap_label.h"
#include "form/control_table.h"
#include "form/mnemonics.h"

namespace tariff {

namespace {

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool is_box(QObject* o) { return qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o); }

class ProgramKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        // a shortcut took Alt+letter before the key reached the box; what is left types nothing
        if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier) && !key->text().isEmpty() &&
            is_box(watched))
            return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier)
            if (auto* button = qobject_cast<QPushButton*>(watched); button && button->hasFocus()) {
                button->click();
                return true;
            }
        return false;
    }
};

// A group's letter on a caption a toolkit marks itself (a check box, an
// option, the frame): the focus goes to the group's first control, and the
// box is not ticked.
class FocusOnShortcut : public QObject {
public:
    FocusOnShortcut(QObject* parent, QWidget* target) : QObject(parent), target_(target) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        focus_box(target_);
        return true;
    }

private:
    QWidget* target_;
};

}  // namespace

void install_program_keys(QApplication& app) { app.installEventFilter(new ProgramKeys(&app)); }

bool load_ukrainian(QApplication& app) {
    auto* qt = new QTranslator(&app);
    if (!qt->load(QLocale(QLocale::Ukrainian), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QApplication::installTranslator(qt);
    return true;
}

void focus_box(QWidget* box) {
    if (!box || !box->isVisible() || !box->isEnabled()) return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(box)) combo->lineEdit()->selectAll();
    // a form that scrolls brings the box into view
    for (QWidget* w = box->parentWidget(); w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(box);
            break;
        }
}

void add_form_mnemonics(QWidget* window, const std::function<QWidget*(std::string_view)>& control) {
    for (const FormMnemonic& m : form_mnemonics()) {
        QWidget* caption = control(m.caption.name);
        QWidget* target = control(m.target);
        const QString marked = qtext(with_mnemonic(tariff::control(m.caption.name).caption, m.caption.letter));
        if (auto* label = dynamic_cast<GapLabel*>(caption)) {
            // the label keeps the model's caption and underlines the letter; the window owns the key
            label->set_mnemonic(qtext(m.caption.letter));
            auto* key = new QShortcut(QKeySequence::mnemonic(QStringLiteral("&") + qtext(m.caption.letter)), window);
            QObject::connect(key, &QShortcut::activated, window, [target] { focus_box(target); });
        } else {
            if (auto* button = qobject_cast<QAbstractButton*>(caption)) button->setText(marked);
            if (auto* frame = qobject_cast<QGroupBox*>(caption)) frame->setTitle(marked);
            caption->installEventFilter(new FocusOnShortcut(caption, target));
        }
    }
}

}  // namespace tariff
