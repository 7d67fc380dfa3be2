#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tariff {

// The last bytes of a file that tell whether it ends with a whole block.
inline constexpr std::size_t tail_window = 1024;

// Whether a statement ends with a whole block: it is empty, or it ends with
// CR LF and its last line is the dash line of a title or teacher block, or its
// last five lines are a summary block. `tail` is the file's last bytes, the
// whole file when `from_start`.
bool ends_whole(std::string_view tail, bool from_start);

// Where the whole blocks of a statement end, and the teacher whose block was
// cut short after them: the name on the last "Вчитель: " line of the rest, in
// UTF-8 (empty when the rest holds none).
struct TornTail {
    std::uint64_t whole_length = 0;
    std::string teacher;
};

TornTail torn_tail(std::string_view file);

}  // namespace tariff
