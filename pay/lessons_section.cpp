#include "pay/sections.h"

namespace tar {

LessonsAndChecking lessons_section(const Form&, double, LineBlock&, TotalTexts&) { return {}; }

}  // namespace tar
