/*
 * Keeps a frame over a number box as its sibling, lying on the same rectangle. A new reading and
 * the box's own events, seen through an event filter, both lead to follow_box, which alone decides
 * place and visibility after construction.
 */
#include "app/number_mark.h"

#include <QEvent>
#include <QPainter>

namespace tariff {

NumberMark::NumberMark(QWidget* box) : QWidget(box->parentWidget()), box_(box) {
    setObjectName(box->objectName() + QStringLiteral("Mark"));
    // the box under it takes the mouse and the keyboard
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    box->installEventFilter(this);
    hide();
}

void NumberMark::show_reading(const std::optional<std::string>& reading) {
    reading_ = reading ? QString::fromStdString(*reading) : QString();
    box_->setToolTip(reading_);
    box_->setAccessibleDescription(reading_);
    follow_box();
}

void NumberMark::follow_box() {
    setGeometry(box_->geometry());
    // isVisibleTo ignores whether the window itself is shown yet, so the mark is also right before
    // the first show.
    const bool shown = !reading_.isEmpty() && box_->isVisibleTo(parentWidget()) && box_->isEnabled();
    setVisible(shown);
    if (shown) raise();
}

bool NumberMark::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::Move:
        case QEvent::Resize: follow_box(); break;
        default: break;
    }
    return false;
}

void NumberMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen{QColor(number_mark_colour)};
    pen.setWidth(2);
    painter.setPen(pen);
    // The 2-pixel pen straddles its line, so a 100 by 20 mark draws at 1 and 99 across, filling 0
    // to 100 without being clipped.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace tariff
