#include "consolidation/processors.h"

#include <algorithm>
#include <bit>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace tariff {

unsigned usable_processors() {
    unsigned allowed = 0;
#ifdef _WIN32
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system))
        allowed = static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
#else
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) allowed = static_cast<unsigned>(CPU_COUNT(&set));
#endif
    // a machine of more processors than the mask holds reports none
    if (allowed == 0) allowed = std::thread::hardware_concurrency();
    return std::max(1U, allowed);
}

}  // namespace tariff
