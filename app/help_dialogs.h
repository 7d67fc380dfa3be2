#pragma once

class QWidget;

namespace tariff {

struct Message;

// "Довідка → Як працювати": the operator's guide, in Markdown, in a window
// beside the form. Made when first asked for; shown again after that.
void show_operator_guide(QWidget* parent, const Message& guide);

// "Довідка → Про програму": the program's version and licence.
void show_about(QWidget* parent, const Message& about);

}  // namespace tariff
