#pragma once

#include "form/control_table.h"

namespace tariff {

// A rectangle in pixels by its edges; right and bottom lie just outside it.
struct PixelRect {
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool intersects(const PixelRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Twips (1/1440 inch) to pixels at a number of dots per inch.
int twips_to_pixels(int twips, double dpi);

// Each edge rounded on its own, so that neighbours that touch in twips touch in pixels.
PixelRect pixel_rect(const Geometry& geometry, double dpi);

// A control's rectangle in the form's area: a control of the frame stands at
// the frame's place plus its own.
PixelRect form_rect(const Control& control, double dpi);

}  // namespace tariff
