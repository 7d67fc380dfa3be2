#include "app/status_bar.h"

#include <QPainter>
#include <QStyle>

namespace tariff {

void StatusBar::show_line(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    follow_width();
}

QString StatusBar::shown() const { return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()); }

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), shown(),
                          foregroundRole());
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    follow_width();
}

void StatusBar::follow_width() { setToolTip(shown() == text() ? QString() : text()); }

}  // namespace tariff
