#pragma once

#include <QFont>
#include <QString>

#include "form/control_table.h"

namespace tariff {

// MS Sans Serif where the system has it, otherwise a like sans-serif face that
// has Cyrillic letters; chosen once, after the application exists.
const QString& form_font_family();

QFont form_font(const Font& font);

}  // namespace tariff
