#include "frontend/window_fit.h"

#include <algorithm>

namespace tariff {

WindowFit fit_window(PixelSize form, int menu_height, bool preview, const ScreenRoom& room, int scroll_bar) {
    const int widest = room.available.width - room.frame.width;
    const int tallest = room.available.height - room.frame.height - menu_height;
    WindowFit fit;
    fit.scrolls_down = form.height > tallest;
    int form_width = form.width + (fit.scrolls_down ? scroll_bar : 0);
    if (preview) fit.preview_width = std::clamp(widest - form_width, preview_narrowest, preview_widest);
    fit.scrolls_across = form_width + fit.preview_width > widest;
    if (fit.scrolls_across) {
        form_width = std::max(widest - fit.preview_width, scroll_bar);
        // the bar across takes height as well, which may now make the form scroll down
        if (!fit.scrolls_down && form.height + scroll_bar > tallest) {
            fit.scrolls_down = true;
        }
    }
    const int form_height = std::min(form.height + (fit.scrolls_across ? scroll_bar : 0), tallest);
    fit.window = {form_width + fit.preview_width, menu_height + std::max(form_height, scroll_bar)};
    return fit;
}

PixelPoint kept_within(const PixelRect& available, PixelPoint at, PixelSize outer) {
    return {std::max(available.left, std::min(at.x, available.right - outer.width)),
            std::max(available.top, std::min(at.y, available.bottom - outer.height))};
}

WindowParts window_parts(PixelSize inside, int preview_width, int status_height) {
    const int bottom = std::max(inside.height - status_height, 0);
    const int split = std::max(inside.width - preview_width, 0);
    return {{0, 0, split, bottom}, {split, 0, inside.width, bottom}, {0, bottom, inside.width, inside.height}};
}

}  // namespace tariff
