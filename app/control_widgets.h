#pragma once

#include <string>

#include <QColor>
#include <QRect>

#include "form/control_table.h"
#include "form/form.h"
#include "frontend/form_pixels.h"

class QWidget;

namespace tariff {

inline QRect qrect(const PixelRect& r) { return {r.left, r.top, r.width(), r.height()}; }

// The widget of a control, with its caption, font, alignment and list; the
// model's state is put on it by show_state.
QWidget* make_widget(const Control& control, QWidget* parent);

// The name a screen reader gives the widget (form/control_names.h); an empty one leaves it to its caption.
void show_reader_name(QWidget* widget, const std::string& name);

// Puts a control's state on its widget: text or tick, visible, enabled and
// background. What is already so is left alone, so no signal fires for it.
void show_state(QWidget* widget, Kind kind, const ControlState& state);

// The colour of a background, or an invalid colour for the kind's own.
QColor background_colour(Background background);

}  // namespace tariff
