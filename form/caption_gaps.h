#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tariff {

// A caption cut at its runs of two or more blanks, where the form puts boxes:
// words (which may hold single blanks, and may be empty before a leading run)
// and the runs between them. Both windows draw the words around their boxes.
struct CaptionPieces {
    std::vector<std::string> words;
    std::vector<std::string> runs;  // runs[k] lies between words[k] and words[k + 1]
};

// UTF-8 in, UTF-8 out: a blank is one byte that no other character holds.
CaptionPieces cut_at_gaps(std::string_view caption);

}  // namespace tariff
