#pragma once

#include <QLabel>

namespace tariff {

// The line under the form: its whole text is the label's (and a screen
// reader's); one longer than the line is drawn cut with «…», and then the
// whole text is its tool tip.
class StatusBar : public QLabel {
public:
    explicit StatusBar(QWidget* parent) : QLabel(parent) {}
    void show_line(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString shown() const;
    void follow_width();
};

}  // namespace tariff
