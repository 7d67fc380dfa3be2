#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "frontend/caption_words.h"

namespace tariff::win32 {

// A caption with runs of blanks with boxes standing in them, drawn word by
// word where the window layer places its words.
using GapSpan = CaptionSpan<int>;

// The captions drawn word by word in their spans; the spans of each are kept
// here for as long as the captions live.
class GapCaptions {
public:
    void set(HWND label, std::vector<GapSpan> gaps);

private:
    std::map<HWND, std::unique_ptr<std::vector<GapSpan>>> gaps_;
};

}  // namespace tariff::win32
