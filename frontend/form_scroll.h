#pragma once

#include "frontend/form_pixels.h"
#include "frontend/window_fit.h"

namespace tariff {

// What of the form a view of its area shows: the bars it needs and the part
// left for the form inside them.
struct FormView {
    bool across = false, down = false;
    PixelSize inside;
    bool operator==(const FormView&) const = default;
};

// A bar down takes width from the view, which may make the form need a bar
// across too, and the other way round.
FormView form_view(PixelSize view, PixelSize form, int scroll_bar);

// A scroll position that keeps within the form: never before its start, nor
// past where its end stands at the end of the view.
int kept_scroll(int position, int view, int form);

// The least scroll that brings the span [first, last) into a view at a
// position: a span larger than the view shows its start.
int scroll_to_show(int position, int view, int first, int last);

// Where the view stands after a control got the focus: its rectangle in the
// form shown whole, in both directions.
struct ScrollPoint {
    int x = 0, y = 0;
    bool operator==(const ScrollPoint&) const = default;
};
ScrollPoint scroll_to_show(ScrollPoint position, PixelSize inside, PixelSize form, const PixelRect& control);

// How far a turn of the mouse wheel moves the form: `lines` lines of
// `line` pixels per notch (120 of the wheel's delta); a turn forward, away
// from the operator, moves the view toward the form's start.
int wheel_scroll(int delta, int lines, int line);

}  // namespace tariff
