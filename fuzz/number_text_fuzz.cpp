// Any text reads to a number without fault, and any double writes to a text
// that reads back to its 15-digit value.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "number_text/number_text.h"

namespace {

double fifteen_digits(double x) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14).ptr;
    double rounded = 0;
    // the largest doubles round up beyond the range
    if (std::from_chars(buf, end, rounded).ec == std::errc::result_out_of_range) return std::copysign(HUGE_VAL, x);
    return rounded == 0 ? 0.0 : rounded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double read = tariff::text_to_num(text);
    (void)tariff::num_to_text(read);

    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        const std::string written = tariff::num_to_text(x);
        if (written.empty() || (written[0] != ' ' && written[0] != '-')) std::abort();
        if (std::isfinite(x)) {
            const double back = tariff::text_to_num(written);
            const double expected = fifteen_digits(x);
            if (back != expected) std::abort();
        }
    }
    return 0;
}
