#include "frontend/form_pixels.h"

#include <cmath>

namespace tariff {

int twips_to_pixels(int twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

PixelRect pixel_rect(const Geometry& g, double dpi) {
    return {twips_to_pixels(g.left, dpi), twips_to_pixels(g.top, dpi), twips_to_pixels(g.left + g.width, dpi),
            twips_to_pixels(g.top + g.height, dpi)};
}

PixelRect form_rect(const Control& control, double dpi) {
    Geometry g = control.geometry;
    if (control.container == Container::Frame1) {
        const Geometry& frame = tariff::control("Frame1").geometry;
        g.left += frame.left;
        g.top += frame.top;
    }
    return pixel_rect(g, dpi);
}

}  // namespace tariff
