#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tariff::win32 {

// A caption with runs of blanks with boxes standing in them (the rate scale,
// the date of the years of service). The caption stays as it is; each word is
// drawn where the caption's own blanks put it, but moved, where a face wider
// or narrower than MS Sans Serif would slide it under a box, into the free
// span between the boxes of the runs before and after it.
struct GapSpan {
    int left, right;  // the box standing in a run, in the caption's pixels
};

// The number of runs of two or more blanks in a caption.
int gap_count(std::wstring_view caption);

struct PlacedWord {
    std::wstring text;
    int left, width;
};

// Where each word of the caption stands, measured by `measure`; without one
// span for each run the words stand where the blanks put them.
std::vector<PlacedWord> place_words(std::wstring_view caption, const std::vector<GapSpan>& gaps,
                                    const std::function<int(std::wstring_view)>& measure);

// The captions drawn word by word in their spans; the spans of each are kept
// here for as long as the captions live.
class GapCaptions {
public:
    void set(HWND label, std::vector<GapSpan> gaps);

private:
    std::map<HWND, std::unique_ptr<std::vector<GapSpan>>> gaps_;
};

}  // namespace tariff::win32
