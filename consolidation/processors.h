#pragma once

namespace tariff {

// How many processors this process may run on: the ones its affinity allows
// (a `taskset` or a job object leaves fewer than the machine has), at least 1.
unsigned usable_processors();

}  // namespace tariff
