#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/caption_words.h"

namespace tariff::win32 {

// A caption with runs of blanks with boxes standing in them, drawn word by
// word where the window layer places its words.
using GapSpan = CaptionSpan<int>;

// The captions drawn word by word in their spans, the group's letter
// underlined as a static control underlines it: while the system shows the
// keyboard's cues (after Alt, or always where the user asks for them). The
// spans and the letter of each are kept here for as long as the captions live.
class GapCaptions {
public:
    struct Caption {
        std::vector<GapSpan> gaps;
        std::string letter;  // UTF-8; empty for a caption with none
    };

    // `control` names the caption's control in the form's table.
    void set(HWND label, std::string_view control, std::vector<GapSpan> gaps);

private:
    std::map<HWND, std::unique_ptr<Caption>> captions_;
};

}  // namespace tariff::win32
