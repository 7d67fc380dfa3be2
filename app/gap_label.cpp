#include "app/gap_label.h"

#include <functional>
#include <string_view>

#include <QFontMetricsF>
#include <QPainter>

namespace tariff {

void GapLabel::set_gaps(std::vector<Span> gaps) {
    gaps_ = std::move(gaps);
    update();
}

std::vector<GapLabel::Word> GapLabel::words() const {
    const QFontMetricsF metrics(font());
    const double top = contentsRect().top(), height = metrics.height();
    const std::function<double(std::string_view)> measure = [&](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    std::vector<Word> out;
    for (const PlacedWord<double>& w : place_words(text().toStdString(), gaps_, measure, double(contentsRect().left())))
        out.push_back({QString::fromStdString(w.text), QRectF(w.left, top, w.width, height)});
    return out;
}

std::vector<QRectF> GapLabel::word_rects() const {
    std::vector<QRectF> rects;
    for (const Word& w : words()) rects.push_back(w.rect);
    return rects;
}

void GapLabel::set_mnemonic(QString letter) {
    mnemonic_ = std::move(letter);
    update();
}

void GapLabel::paintEvent(QPaintEvent* event) {
    if (gaps_.empty() && mnemonic_.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QFontMetricsF metrics(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    bool underlined = mnemonic_.isEmpty();
    for (const Word& w : words()) {
        const double baseline = w.rect.top() + metrics.ascent();
        painter.drawText(QPointF(w.rect.left(), baseline), w.text);
        if (const qsizetype at = underlined ? -1 : w.text.indexOf(mnemonic_); at >= 0) {
            const double left = w.rect.left() + metrics.horizontalAdvance(w.text.left(at));
            const double width = metrics.horizontalAdvance(mnemonic_);
            const double y = baseline + metrics.underlinePos();
            painter.drawLine(QPointF(left, y), QPointF(left + width, y));
            underlined = true;
        }
    }
}

void fit_gap_labels(const std::vector<QWidget*>& widgets, double dpi) {
    for (CaptionGaps& caption :
         caption_gaps([dpi](std::size_t c) { return pixel_rect(controls()[c].geometry, dpi); })) {
        std::vector<GapLabel::Span> gaps;
        for (const CaptionSpan<int>& g : caption.gaps) gaps.push_back({double(g.left), double(g.right)});
        static_cast<GapLabel*>(widgets[caption.label])->set_gaps(std::move(gaps));
    }
}

}  // namespace tariff
