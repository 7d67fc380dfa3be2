#include "app/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTranslator>

#include "app/gap_label.h"
#include "form/control_table.h"
#include "form/mnemonics.h"
#include "form/subject_search.h"

// QtGui's own way of offering a key to the shortcuts (menus, groups, buttons)
// before it is delivered, as the window system's keys are offered.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace tariff {

namespace {

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool is_box(QObject* o) { return qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o); }

// The one letter a key typed, from its text or, without one, its key code.
char32_t typed_letter(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.size() == 1) return text.at(0).unicode();
    if (text.isEmpty() && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) return static_cast<char32_t>(key.key());
    return 0;
}

// The Ukrainian letter on the key of a letter typed in another layout; 0 for one typed in the Ukrainian layout.
char32_t other_layouts_letter(const QKeyEvent& key) {
    const char32_t typed = typed_letter(key);
    if (typed == 0 || typed > 0xFFFF) return 0;
    const char32_t ukrainian = key_letter(typed);
    return ukrainian == folded_letter(typed) ? 0 : ukrainian;
}

int key_code(char32_t letter) { return QChar(static_cast<char16_t>(letter)).toUpper().unicode(); }

class ProgramKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        // the letters are Ukrainian: Alt+a key typed in another layout is the Ukrainian letter's
        if (const char32_t ukrainian = other_layouts_letter(*key)) {
            const QString text(QChar(static_cast<char16_t>(ukrainian)));
            const bool letter_keys = mods == Qt::NoModifier || mods == Qt::AltModifier;
            // an open menu, or the menu bar after Alt, takes its commands' letters with Alt or without
            if (letter_keys && (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched))) {
                QKeyEvent as_ukrainian(QEvent::KeyPress, key_code(ukrainian), mods, text);
                QCoreApplication::sendEvent(watched, &as_ukrainian);
                return true;
            }
            if (mods == Qt::AltModifier &&
                qt_sendShortcutOverrideEvent(watched, key->timestamp(), key_code(ukrainian), mods, text, false, 1))
                return true;
        }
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

// Letters typed on a subject's check box move the keyboard to the subject they begin.
class SubjectLetters : public QObject {
public:
    SubjectLetters(QObject* parent, std::function<QWidget*(std::string_view)> control)
        : QObject(parent), control_(std::move(control)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const char32_t typed = typed_letter(*key);
        if (mods != Qt::NoModifier || key->text().isEmpty() || !SubjectSearch::is_search_letter(typed)) return false;
        const std::string name = watched->objectName().toStdString();
        if (const auto found = search_.type(typed, name)) focus_box(control_(*found));
        return true;
    }

private:
    std::function<QWidget*(std::string_view)> control_;
    SubjectSearch search_;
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

void add_subject_search(QWidget* window, const std::function<QWidget*(std::string_view)>& control) {
    auto* letters = new SubjectLetters(window, control);
    for (const Control& c : controls())
        if (is_subject_check(c.name)) control(c.name)->installEventFilter(letters);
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
