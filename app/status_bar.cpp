#include "app/status_bar.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace tariff {

void StatusBar::show_line(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    // a line not shown yet is cut when it is laid out (its resize or its show)
    if (isVisible()) follow_width();
}

const QString& StatusBar::shown() {
    const int width = contentsRect().width();
    if (width != shown_width_ || text() != shown_of_) {
        shown_ = fontMetrics().elidedText(text(), Qt::ElideRight, width);
        shown_of_ = text();
        shown_width_ = width;
    }
    return shown_;
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), shown(),
                          foregroundRole());
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (isVisible()) follow_width();
}

void StatusBar::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    follow_width();
}

void StatusBar::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) shown_width_ = -1;
}

void StatusBar::follow_width() { setToolTip(shown() == text() ? QString() : text()); }

}  // namespace tariff
