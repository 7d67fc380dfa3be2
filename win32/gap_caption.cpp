#include "win32/gap_caption.h"

#include <commctrl.h>

#include <algorithm>
#include <limits>

#include "form/caption_gaps.h"
#include "win32/control_windows.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

// The caption's words and runs of blanks, as the form cuts them.
struct Pieces {
    std::vector<std::wstring> words;
    std::vector<std::wstring> runs;  // runs[k] lies between words[k] and words[k + 1]
};

Pieces cut(std::wstring_view caption) {
    const CaptionPieces pieces = cut_at_gaps(narrow(caption));
    Pieces p;
    for (const std::string& w : pieces.words) p.words.push_back(wide(w));
    for (const std::string& r : pieces.runs) p.runs.push_back(wide(r));
    return p;
}

constexpr UINT_PTR gap_subclass = 17;

void paint(HWND label, const std::vector<GapSpan>& gaps) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(label, &ps);
    RECT area;
    GetClientRect(label, &area);
    // the parent gives the colours, as it does for any static control
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(label), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &area, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    auto* old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(label)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    auto measure = [dc](std::wstring_view text) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    for (const PlacedWord& w : place_words(window_text(label), gaps, measure))
        TextOutW(dc, w.left, 0, w.text.c_str(), static_cast<int>(w.text.size()));
    SelectObject(dc, old);
    EndPaint(label, &ps);
}

LRESULT CALLBACK caption_proc(HWND label, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
    auto* gaps = reinterpret_cast<std::vector<GapSpan>*>(data);
    switch (message) {
        case WM_PAINT: paint(label, *gaps); return 0;
        case WM_NCDESTROY: RemoveWindowSubclass(label, caption_proc, gap_subclass); break;
        default: break;
    }
    return DefSubclassProc(label, message, wparam, lparam);
}

}  // namespace

int gap_count(std::wstring_view caption) { return static_cast<int>(cut(caption).runs.size()); }

std::vector<PlacedWord> place_words(std::wstring_view caption, const std::vector<GapSpan>& gaps,
                                    const std::function<int(std::wstring_view)>& measure) {
    const Pieces pieces = cut(caption);
    const int blank = measure(L" ");
    const bool fitted = gaps.size() == pieces.runs.size();
    constexpr int unbounded = std::numeric_limits<int>::max() / 4;
    std::vector<PlacedWord> out;
    int x = 0;
    for (std::size_t k = 0; k < pieces.words.size(); ++k) {
        const int width = measure(pieces.words[k]);
        if (k > 0) x += measure(pieces.runs[k - 1]);
        const int before = fitted && k > 0 ? gaps[k - 1].right : -unbounded;
        const int after = fitted && k < gaps.size() ? gaps[k].left : unbounded;
        // a blank on either side, or as much of one as a narrow span leaves
        const int margin = std::min(blank, std::max(0, (after - before - width) / 2));
        const int lowest = k == 0 ? x : before + margin;
        const int highest = after - margin - width;
        x = std::max(lowest, std::min(x, highest));
        if (!pieces.words[k].empty()) out.push_back({pieces.words[k], x, width});
        x += width;
    }
    return out;
}

void GapCaptions::set(HWND label, std::vector<GapSpan> gaps) {
    auto& kept = gaps_[label];
    if (kept) {
        *kept = std::move(gaps);
    } else {
        kept = std::make_unique<std::vector<GapSpan>>(std::move(gaps));
        SetWindowSubclass(label, caption_proc, gap_subclass, reinterpret_cast<DWORD_PTR>(kept.get()));
    }
    InvalidateRect(label, nullptr, TRUE);
}

}  // namespace tariff::win32
