#include "app/gap_label.h"

#include <algorithm>
#include <limits>

#include <QFontMetricsF>
#include <QPainter>

#include "form/caption_gaps.h"

namespace tariff {

namespace {

// The caption's words and runs of blanks, as the form cuts them.
struct Pieces {
    std::vector<QString> words;
    std::vector<QString> runs;  // runs[k] lies between words[k] and words[k + 1]
};

Pieces cut(const QString& caption) {
    const CaptionPieces pieces = cut_at_gaps(caption.toStdString());
    Pieces p;
    for (const std::string& w : pieces.words) p.words.push_back(QString::fromStdString(w));
    for (const std::string& r : pieces.runs) p.runs.push_back(QString::fromStdString(r));
    return p;
}

}  // namespace

int gap_count(const QString& caption) { return static_cast<int>(cut(caption).runs.size()); }

void GapLabel::set_gaps(std::vector<Span> gaps) {
    gaps_ = std::move(gaps);
    update();
}

std::vector<GapLabel::Word> GapLabel::words() const {
    const Pieces pieces = cut(text());
    const QFontMetricsF metrics(font());
    const double blank = metrics.horizontalAdvance(u' ');
    const double top = contentsRect().top(), height = metrics.height();
    // without one box for each run the words stand where the blanks put them
    const bool fitted = gaps_.size() == pieces.runs.size();
    constexpr double far = std::numeric_limits<double>::infinity();
    std::vector<Word> out;
    double x = contentsRect().left();
    for (std::size_t k = 0; k < pieces.words.size(); ++k) {
        const double width = metrics.horizontalAdvance(pieces.words[k]);
        if (k > 0) x += metrics.horizontalAdvance(pieces.runs[k - 1]);
        const double before = fitted && k > 0 ? gaps_[k - 1].right : -far;
        const double after = fitted && k < gaps_.size() ? gaps_[k].left : far;
        // a blank on either side, or as much of one as a narrow span leaves
        const double margin = std::min(blank, std::max(0.0, (after - before - width) / 2));
        const double lowest = k == 0 ? x : before + margin;
        const double highest = after - margin - width;
        x = std::max(lowest, std::min(x, highest));
        if (!pieces.words[k].isEmpty()) out.push_back({pieces.words[k], QRectF(x, top, width, height)});
        x += width;
    }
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

}  // namespace tariff
