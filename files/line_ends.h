#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tariff {

// Where a statement's line ends are none this program writes.
struct LineEndFault {
    std::size_t line = 0;  // from 1
    std::string expected;
    bool torn = false;  // only the last line lacks its CR LF, as a write cut off leaves it
};

// The one rule of line ends for every reader of a statement: every line ends
// with CR LF and holds no other CR or LF. Only the last line may lack its
// CR LF (or its LF), as a write cut off leaves it: after whole lines, or as
// the one line of a file whose first write was cut off, and then it is the
// beginning of a block this program writes. The bytes are fed in file order,
// in pieces of any size.
class LineEnds {
public:
    // From the start of the file, or from the start of a later line whose
    // number is given (the bytes before it found whole already).
    explicit LineEnds(std::size_t first_line = 1) : line_(first_line) {}

    void feed(std::string_view bytes);
    // The end of the file: a last line without its CR LF is judged.
    void end();
    // The first fault found; none for a file whose lines all end as written.
    const std::optional<LineEndFault>& fault() const { return fault_; }
    // The lines ended with their LF so far.
    std::size_t lines_ended() const { return line_ - 1; }

private:
    std::size_t line_ = 1;
    std::size_t line_bytes_ = 0;  // of the line being read
    bool after_cr_ = false;
    bool bare_cr_ = false;  // a CR not before LF in the line being read
    std::string first_;     // the first bytes of line 1
    std::optional<LineEndFault> fault_;
};

// The first fault of a whole file's line ends, after its end.
std::optional<LineEndFault> line_end_fault(std::string_view file);

}  // namespace tariff
