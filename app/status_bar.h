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
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QString& shown();
    void follow_width();

    // the text as drawn, cut to the width it was cut for: laying a text out
    // is the dear part of a status, and each one is drawn at least twice
    QString shown_, shown_of_;
    int shown_width_ = -1;
};

}  // namespace tariff
