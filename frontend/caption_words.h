#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "form/caption_gaps.h"
#include "frontend/form_pixels.h"

namespace tariff {

// The box standing in one run of a caption's blanks (the rate scale, the date
// of the years of service), by its edges in the caption's pixels.
template <typename Length>
struct CaptionSpan {
    Length left, right;
};

template <typename Length>
struct PlacedWord {
    std::string text;
    Length left, width;
};

// The number of runs of two or more blanks in a caption.
int gap_count(std::string_view caption);

// Where each word of a caption stands, measured by `measure`, from `origin`
// on: where the caption's own blanks put it, but moved, where a face wider or
// narrower than MS Sans Serif would slide it under a box, into the free span
// between the boxes of the runs before and after it. Without one span for
// each run the words stand where the blanks put them. Each toolkit measures
// in its own lengths: Qt in fractions of a pixel, Windows in whole ones.
template <typename Length>
std::vector<PlacedWord<Length>> place_words(std::string_view caption, const std::vector<CaptionSpan<Length>>& gaps,
                                            const std::function<Length(std::string_view)>& measure, Length origin = 0) {
    const CaptionPieces pieces = cut_at_gaps(caption);
    const Length blank = measure(" ");
    const bool fitted = gaps.size() == pieces.runs.size();
    constexpr Length unbounded = std::numeric_limits<Length>::has_infinity ? std::numeric_limits<Length>::infinity()
                                                                           : std::numeric_limits<Length>::max() / 4;
    std::vector<PlacedWord<Length>> out;
    Length x = origin;
    for (std::size_t k = 0; k < pieces.words.size(); ++k) {
        const Length width = measure(pieces.words[k]);
        if (k > 0) x += measure(pieces.runs[k - 1]);
        const Length before = fitted && k > 0 ? gaps[k - 1].right : -unbounded;
        const Length after = fitted && k < gaps.size() ? gaps[k].left : unbounded;
        // a blank on either side, or as much of one as a narrow span leaves
        const Length margin = std::min(blank, std::max(Length(0), (after - before - width) / 2));
        const Length lowest = k == 0 ? x : before + margin;
        const Length highest = after - margin - width;
        x = std::max(lowest, std::min(x, highest));
        if (!pieces.words[k].empty()) out.push_back({pieces.words[k], x, width});
        x += width;
    }
    return out;
}

// A caption of the table with a text box standing in each of its runs of
// blanks (none for none), and those boxes in caption order.
struct CaptionGaps {
    std::size_t label;
    std::vector<CaptionSpan<int>> gaps;
};

// Every such caption of the form, its controls placed by `rect` (each in
// its container's pixels).
std::vector<CaptionGaps> caption_gaps(const std::function<PixelRect(std::size_t control)>& rect);

}  // namespace tariff
