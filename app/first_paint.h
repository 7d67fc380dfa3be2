#pragma once

class QWidget;

namespace tariff {

// Ends the event loop once the window's first frame is painted, so that a
// start-up can be measured up to what the operator first sees.
void quit_after_first_paint(QWidget& window);

}  // namespace tariff
