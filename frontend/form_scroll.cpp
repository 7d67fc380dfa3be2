#include "frontend/form_scroll.h"

#include <algorithm>

namespace tariff {

FormView form_view(PixelSize view, PixelSize form, int scroll_bar) {
    FormView v;
    v.down = form.height > view.height;
    v.across = form.width > view.width - (v.down ? scroll_bar : 0);
    v.down = form.height > view.height - (v.across ? scroll_bar : 0);
    v.inside = {std::max(view.width - (v.down ? scroll_bar : 0), 0),
                std::max(view.height - (v.across ? scroll_bar : 0), 0)};
    return v;
}

int kept_scroll(int position, int view, int form) { return std::clamp(position, 0, std::max(form - view, 0)); }

int scroll_to_show(int position, int view, int first, int last) {
    if (last - first > view || first < position) return first;
    if (last > position + view) return last - view;
    return position;
}

ScrollPoint scroll_to_show(ScrollPoint position, PixelSize inside, PixelSize form, const PixelRect& control) {
    return {
        kept_scroll(scroll_to_show(position.x, inside.width, control.left, control.right), inside.width, form.width),
        kept_scroll(scroll_to_show(position.y, inside.height, control.top, control.bottom), inside.height,
                    form.height)};
}

int wheel_scroll(int delta, int lines, int line) { return -delta * lines * line / 120; }

}  // namespace tariff
