#include "win32/gap_caption.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>

#include "form/mnemonics.h"
#include "win32/control_windows.h"
#include "win32/wide_text.h"

namespace tariff::win32 {

namespace {

constexpr UINT_PTR gap_subclass = 17;

// The word as DrawTextW takes it: its "&"s doubled, and "&" before the
// letter in the first word that holds it.
std::wstring drawn_word(std::string_view word, std::string_view letter) {
    return wide(letter.empty() ? escaped_caption(word) : with_mnemonic(word, letter));
}

void paint(HWND label, const GapCaptions::Caption& caption) {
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
    const std::function<int(std::string_view)> measure = [dc](std::string_view utf8) {
        const std::wstring text = wide(utf8);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
        return static_cast<int>(size.cx);
    };
    // the underline shows where the system shows it under a static's letter
    const bool cues_hidden = (SendMessageW(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) != 0;
    const UINT cues = cues_hidden ? DT_HIDEPREFIX : 0;
    if ((GetWindowLongW(label, GWL_STYLE) & SS_NOPREFIX) == 0) {
        // a caption that marks a group's letter has no gaps: drawn whole, the letter underlined, no "&"
        DrawTextW(dc, window_text(label).c_str(), -1, &area, DT_LEFT | DT_SINGLELINE | cues);
    } else {
        std::string_view letter = caption.letter;
        for (const PlacedWord<int>& w : place_words(narrow(window_text(label)), caption.gaps, measure)) {
            const bool carries = !letter.empty() && w.text.find(letter) != std::string::npos;
            const std::wstring text = drawn_word(w.text, carries ? letter : std::string_view{});
            if (carries) letter = {};
            RECT at{w.left, 0, area.right, area.bottom};
            DrawTextW(dc, text.data(), static_cast<int>(text.size()), &at,
                      DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | cues);
        }
    }
    SelectObject(dc, old);
    EndPaint(label, &ps);
}

LRESULT CALLBACK caption_proc(HWND label, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
    const auto* caption = reinterpret_cast<const GapCaptions::Caption*>(data);
    switch (message) {
        case WM_PAINT: paint(label, *caption); return 0;
        case WM_UPDATEUISTATE: {
            // the static keeps the new state; the letter's line shows or hides with it
            const auto cues = [label] { return SendMessageW(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL; };
            const LRESULT before = cues();
            const LRESULT result = DefSubclassProc(label, message, wparam, lparam);
            if (cues() != before) InvalidateRect(label, nullptr, TRUE);
            return result;
        }
        case WM_NCDESTROY: RemoveWindowSubclass(label, caption_proc, gap_subclass); break;
        default: break;
    }
    return DefSubclassProc(label, message, wparam, lparam);
}

}  // namespace

void GapCaptions::set(HWND label, std::string_view control, std::vector<GapSpan> gaps) {
    const FormMnemonic* mnemonic = form_mnemonic(control);
    Caption caption{std::move(gaps), mnemonic ? std::string(mnemonic->caption.letter) : std::string()};
    auto& kept = captions_[label];
    if (kept) {
        *kept = std::move(caption);
    } else {
        kept = std::make_unique<Caption>(std::move(caption));
        SetWindowSubclass(label, caption_proc, gap_subclass, reinterpret_cast<DWORD_PTR>(kept.get()));
    }
    // The caption's window leaves out the spans where its boxes stand: it lies
    // above them in the order a screen reader reads (a label before its box),
    // and would otherwise clip them and paint over them.
    RECT area;
    GetClientRect(label, &area);
    HRGN shape = CreateRectRgn(0, 0, area.right, area.bottom);
    for (const GapSpan& gap : kept->gaps) {
        HRGN box = CreateRectRgn(gap.left, 0, gap.right, area.bottom);
        CombineRgn(shape, shape, box, RGN_DIFF);
        DeleteObject(box);
    }
    SetWindowRgn(label, shape, TRUE);  // the window owns the region from here
    InvalidateRect(label, nullptr, TRUE);
}

}  // namespace tariff::win32
