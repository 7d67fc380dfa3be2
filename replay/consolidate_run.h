#pragma once

#include <ostream>

#include "replay/command_line.h"

namespace tariff {

// `tarifikatsiya --consolidate DIR …`, without a window: each message as one
// JSON line on `out`, as a replay writes them. The exit status: 0 when the
// table was written, 1 when no statement could be read or it was not written.
int run_consolidation(const CommandLine& line, std::ostream& out);

}  // namespace tariff
