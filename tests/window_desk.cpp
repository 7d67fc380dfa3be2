/*
 * Drives a FormWindow with QTest's mouse and key events and reads back what its widgets show.
 * Controls are looked up by name through widget(), on which look, click and type rest, and play
 * turns an operator's steps into those calls. Messages are caught by a recorder that holds the one
 * static answerer for as long as it lives.
 */
#include "tests/window_desk.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/message_dialog.h"

namespace tariff::testing {

// The lambda keeps this object's address, so the destructor must empty the answerer before the
// list goes. A second recorder would replace the first.
MessageRecorder::MessageRecorder() {
    MessageDialog::set_answerer([this](const Message& m) { shown.push_back(m); });
}

MessageRecorder::~MessageRecorder() { MessageDialog::set_answerer({}); }

std::ostream& operator<<(std::ostream& out, const Look& l) {
    return out << "{\"" << l.text << "\", checked " << l.checked << ", visible " << l.visible << ", enabled "
               << l.enabled << "}";
}

WindowDesk::WindowDesk() {
    window.show();
    window.activateWindow();
    // Keys and focus need an active window. EXPECT is used because ASSERT returns from its
    // function, which a constructor does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

QString shown_caption(QString caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and keeps the letter after it: "&Add" gives "Add", "A && B" gives "A &
        // B", and a lone "&" at the end stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

QWidget* WindowDesk::widget(std::string_view name) const {
    QWidget* w = window.widget(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

Look WindowDesk::look(std::string_view name) const {
    QWidget* w = widget(name);
    QString text;
    bool checked = false;
    // Only buttons report a tick. A label's text is taken as it stands, any "&" included.
    if (auto* box = qobject_cast<QLineEdit*>(w))
        text = box->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        text = combo->currentText();
    else if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(w))
        text = shown_caption(frame->title());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = shown_caption(button->text()), checked = button->isChecked();
    return {text.toStdString(), checked, w->isVisible(), w->isEnabled()};
}

void WindowDesk::click(std::string_view name) {
    QWidget* w = widget(name);
    const bool has_mark = w->inherits("QCheckBox") || w->inherits("QRadioButton");
    // Qt takes a click on a check box or option only over its mark and text, so the middle of a
    // wide one with a short caption would miss.
    const QPoint aim = has_mark ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, aim);
}

void WindowDesk::type(std::string_view name, const QString& text) {
    QWidget* target = widget(name);
    // The letters have to reach the list's inner line edit, which holds its text.
    if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(4, target->height() / 2));
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    // The first letter typed replaces the selection; with no letters, Delete has to clear it.
    if (text.isEmpty()) QTest::keyClick(target, Qt::Key_Delete);
    // one key event per letter: QTest::keyClicks sends Latin-1 only
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void WindowDesk::play(const std::vector<Step>& steps) {
    for (const Step& s : steps) switch (s.kind) {
            case Step::Kind::Set: type(s.name, QString::fromStdString(s.text)); break;
            case Step::Kind::Tick:
            case Step::Kind::Untick:
                // Clicks only on a difference: Untick on a ticked box compares true with false and
                // clicks, while Tick on it does nothing.
                if (look(s.name).checked != (s.kind == Step::Kind::Tick)) click(s.name);
                break;
            case Step::Kind::Choose:
            case Step::Kind::Click: click(s.name); break;
            case Step::Kind::Total: ADD_FAILURE() << "a window has no box for the run's totals"; break;
        }
}

}  // namespace tariff::testing
