#pragma once

#include "form/form.h"

namespace tariff::bench {

// A teacher with everything ticked: all 25 subjects with hours in every stage
// and notebook checking, the other subject, the primary classes, a post, all
// four duties, senior teacher and class teacher.
Form full_form();

}  // namespace tariff::bench
