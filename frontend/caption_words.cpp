#include "frontend/caption_words.h"

namespace tariff {

int gap_count(std::string_view caption) { return static_cast<int>(cut_at_gaps(caption).runs.size()); }

std::vector<CaptionGaps> caption_gaps(const std::function<PixelRect(std::size_t control)>& rect) {
    const auto table = controls();
    std::vector<CaptionGaps> out;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind != Kind::Label) continue;
        const PixelRect area = rect(i);
        // the boxes drawn above the caption: those after it in the table
        std::vector<CaptionSpan<int>> gaps;
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[j].kind != Kind::TextBox || table[j].container != table[i].container) continue;
            const PixelRect box = rect(j);
            if (box.intersects(area)) gaps.push_back({box.left - area.left, box.right - area.left});
        }
        if (static_cast<int>(gaps.size()) != gap_count(table[i].caption)) continue;
        std::ranges::sort(gaps, {}, &CaptionSpan<int>::left);
        out.push_back({i, std::move(gaps)});
    }
    return out;
}

}  // namespace tariff
