#include "pay/sections.h"

namespace tar {

DutyPays duties_section(const Form&, double, LineBlock&) { return {}; }

}  // namespace tar
