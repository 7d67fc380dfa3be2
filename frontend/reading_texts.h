#pragma once

#include "commands/messages.h"

namespace tariff {

// "Довідка → Як працювати": the operator's part of the README as it was when
// the program was built, in Markdown.
Message operator_guide();

// "Довідка → Про програму": the program's version and licence.
Message about_program();

}  // namespace tariff
