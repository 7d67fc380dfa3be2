#pragma once

class QWidget;

namespace tariff {

// "Довідка → Як працювати": the operator's guide, the Ukrainian part of the
// README as it was when the program was built, in a window beside the form.
// Made when first asked for; shown again after that.
void show_operator_guide(QWidget* parent);

// "Довідка → Про програму": the program's version and licence.
void show_about(QWidget* parent);

}  // namespace tariff
