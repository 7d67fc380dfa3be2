#include "files/line_ends.h"

#include <algorithm>
#include <array>

#include "encoding/cp1251.h"
#include "teacher/block_labels.h"

namespace tariff {

namespace {

const std::array<std::string, 3>& block_openings() {
    static const std::array<std::string, 3> openings{to_cp1251(labels::title).bytes, to_cp1251(labels::teacher).bytes,
                                                     to_cp1251(labels::summary[0]).bytes};
    return openings;
}

// As many bytes of line 1 as it takes to tell whether a block begins there.
std::size_t kept_of_first_line() {
    std::size_t longest = 0;
    for (const std::string& o : block_openings()) longest = std::max(longest, o.size());
    return longest;
}

// The bytes a cut-off first write leaves: a block's opening, or a part of one.
bool begins_a_block(std::string_view bytes) {
    if (bytes.ends_with('\r')) bytes.remove_suffix(1);
    return std::ranges::any_of(block_openings(), [&](std::string_view opening) {
        return bytes.starts_with(opening) || opening.starts_with(bytes);
    });
}

}  // namespace

void LineEnds::feed(std::string_view bytes) {
    static const std::size_t kept = kept_of_first_line();
    // a line at a time: the bytes before its LF are looked at only for a CR,
    // which most lines hold just once, at their end
    while (!bytes.empty() && !fault_) {
        const std::string_view text = bytes.substr(0, bytes.find('\n'));
        if (!text.empty()) {
            if (after_cr_ || text.substr(0, text.size() - 1).find('\r') != std::string_view::npos) bare_cr_ = true;
            after_cr_ = text.back() == '\r';
            if (line_ == 1 && first_.size() < kept) first_ += text.substr(0, kept - first_.size());
            line_bytes_ += text.size();
        }
        if (text.size() == bytes.size()) return;
        bytes.remove_prefix(text.size() + 1);
        if (!after_cr_)
            fault_ = LineEndFault{line_, "очікувано CR LF у кінці рядка, а не лише LF"};
        else if (bare_cr_)
            fault_ = LineEndFault{line_, "очікувано CR лише перед LF у кінці рядка"};
        ++line_;
        line_bytes_ = 0;
        after_cr_ = bare_cr_ = false;
    }
}

void LineEnds::end() {
    if (fault_ || line_bytes_ == 0) return;
    if (bare_cr_)
        fault_ = LineEndFault{line_, "очікувано CR LF у кінці рядка, а не лише CR"};
    else if (line_ == 1 && !begins_a_block(first_))
        fault_ = LineEndFault{1, "очікувано «" + std::string(labels::title) +
                                     "…» і CR LF у кінці рядка: файл — один рядок, якого ця програма не пише"};
    else
        fault_ = LineEndFault{line_, "очікувано CR LF у кінці рядка: файл обривається посеред рядка", true};
}

std::optional<LineEndFault> line_end_fault(std::string_view file) {
    LineEnds ends;
    ends.feed(file);
    ends.end();
    return ends.fault();
}

}  // namespace tariff
