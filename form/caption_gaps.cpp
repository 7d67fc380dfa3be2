/*
 * Scans a caption once, closing the current word at each run of two or more blanks.
 */
#include "form/caption_gaps.h"

namespace tariff {

CaptionPieces cut_at_gaps(std::string_view caption) {
    CaptionPieces p;
    std::string word;
    std::size_t i = 0;
    while (i < caption.size()) {
        std::size_t j = i;
        while (j < caption.size() && caption[j] == ' ') ++j;
        if (j - i >= 2) {
            p.words.push_back(word);
            p.runs.emplace_back(caption.substr(i, j - i));
            word.clear();
            i = j;
        } else {
            word += caption[i];
            ++i;
        }
    }
    // Pushed even when empty, so words always outnumber runs by one.
    p.words.push_back(word);
    return p;
}

}  // namespace tariff
