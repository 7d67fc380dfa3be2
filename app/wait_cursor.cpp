/*
 * Shows the wait cursor for the object's lifetime and, at its end, discards the keyboard, mouse
 * and shortcut events that piled up meanwhile.
 */
#include "app/wait_cursor.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace tariff {

namespace {

class InputDrop : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride: return true;
            default: return false;
        }
    }
};

}  // namespace

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() {
    // The filter must be in place before processEvents delivers the waiting events; others, such
    // as repaints, pass through it. It is removed afterwards so that new input works again.
    InputDrop drop;
    qApp->installEventFilter(&drop);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&drop);
    QApplication::restoreOverrideCursor();
}

}  // namespace tariff
