#pragma once

#include <optional>
#include <string>

#include <QWidget>

namespace tariff {

// A frame drawn over a number box whose text the pay rules do not read
// whole, leaving its colours alone; the reading in words is the box's tool
// tip and its description for a screen reader.
class NumberMark : public QWidget {
public:
    explicit NumberMark(QWidget* box);

    // The box's reading now; nothing hides the mark.
    void show_reading(const std::optional<std::string>& reading);
    const QString& reading() const { return reading_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow_box();

    QWidget* box_;
    QString reading_;
};

// The colour of the mark: red, which no background of the form uses.
inline constexpr QRgb number_mark_colour = 0xD00000;

}  // namespace tariff
