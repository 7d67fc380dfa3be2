#include "pay/sections.h"

namespace tar {

double post_section(const Form&, double, LineBlock&) { return 0; }

}  // namespace tar
