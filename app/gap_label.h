#pragma once

#include <vector>

#include <QLabel>
#include <QRectF>

#include "frontend/caption_words.h"

namespace tariff {

// A label whose caption has runs of blanks with boxes standing in them. The
// caption stays as it is; each word is drawn where the caption's own blanks
// put it, but moved, where a face narrower or wider than MS Sans Serif would
// slide it under a box, into the free span between the boxes of the gaps
// before and after it.
class GapLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Left and right edges, in this label's pixels, of the boxes standing in
    // the runs of two or more blanks, one box per run in caption order.
    using Span = CaptionSpan<double>;
    void set_gaps(std::vector<Span> gaps);
    bool has_gaps() const { return !gaps_.empty(); }

    // The letter of the caption underlined as the group's mnemonic (its
    // first occurrence); the caption's text stays as the model has it.
    void set_mnemonic(QString letter);

    // Where each word of the caption is drawn, in this label's pixels.
    std::vector<QRectF> word_rects() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Word {
        QString text;
        QRectF rect;
    };
    std::vector<Word> words() const;

    std::vector<Span> gaps_;
    QString mnemonic_;
};

// Tells each caption of the form's widgets, one per control of the table,
// which boxes stand in its runs of blanks.
void fit_gap_labels(const std::vector<QWidget*>& widgets, double dpi);

}  // namespace tariff
