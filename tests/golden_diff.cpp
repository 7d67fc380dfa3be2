#include "tests/golden_diff.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "encoding/cp1251.h"

namespace tariff::testing {
namespace {

enum class End { CrLf, Lf, None };

struct Line {
    std::string_view text;  // without its end
    End end;
    bool operator==(const Line&) const = default;
};

std::vector<Line> lines_of(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            lines.push_back({bytes, End::None});
            break;
        }
        const bool cr = lf > 0 && bytes[lf - 1] == '\r';
        lines.push_back({bytes.substr(0, cr ? lf - 1 : lf), cr ? End::CrLf : End::Lf});
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

// How many bytes the UTF-8 character at the start of TEXT takes, 0 if none.
std::size_t utf8_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (n == 0 || n > text.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return n;
}

bool is_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = utf8_length(bytes.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// A line as a person reads it: control characters and bytes that are no
// character written as \xNN.
std::string shown(std::string_view text, bool utf8) {
    const std::string decoded = utf8 ? std::string(text) : cp1251_to_utf8(text);
    std::string out;
    for (std::size_t i = 0; i < decoded.size();) {
        const std::size_t n = utf8_length(std::string_view(decoded).substr(i));
        const auto byte = static_cast<unsigned char>(decoded[i]);
        if (n == 0 || byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
            ++i;
        } else {
            out.append(decoded, i, n);
            i += n;
        }
    }
    return out;
}

struct Step {
    char mark;         // ' ' a line of both, '-' of the expected only, '+' of the actual only
    std::size_t a, b;  // where it stands in the expected and in the actual lines
};

// Beyond this many cells the middle of the two texts counts as replaced whole.
constexpr std::size_t max_table = std::size_t{4} << 20;

// The longest common run of lines, found on what is left between the lines
// both texts begin and end with.
std::vector<Step> steps_between(const std::vector<Line>& a, const std::vector<Line>& b) {
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    const std::size_t n = a.size() - head - tail, m = b.size() - head - tail;
    std::vector<Step> steps;
    for (std::size_t i = 0; i < head; ++i) steps.push_back({' ', i, i});
    std::vector<std::uint32_t> common;
    if (n * m <= max_table) common.assign((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return common[i * (m + 1) + j]; };
    if (!common.empty())
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        const bool same = i < n && j < m && !common.empty() && a[head + i] == b[head + j];
        if (same) {
            steps.push_back({' ', head + i++, head + j++});
        } else if (i < n && (j == m || common.empty() || at(i + 1, j) >= at(i, j + 1))) {
            steps.push_back({'-', head + i++, head + j});
        } else {
            steps.push_back({'+', head + i, head + j++});
        }
    }
    for (std::size_t k = 0; k < tail; ++k) steps.push_back({' ', a.size() - tail + k, b.size() - tail + k});
    return steps;
}

constexpr std::size_t context = 2;

std::string end_note(End end, End usual) {
    if (end == usual) return "";
    switch (end) {
        case End::CrLf: return " [CR LF]";
        case End::Lf: return " [LF]";
        case End::None: return " [no line end]";
    }
    return "";
}

}  // namespace

std::string line_diff(std::string_view expected, std::string_view actual, std::size_t max_lines) {
    if (expected == actual) return "";
    const std::vector<Line> a = lines_of(expected), b = lines_of(actual);
    const std::string_view model = expected.empty() ? actual : expected;
    const bool utf8 = is_utf8(model);
    const End usual = model.find("\r\n") != std::string_view::npos ? End::CrLf : End::Lf;
    const std::vector<Step> steps = steps_between(a, b);

    std::string out;
    std::size_t changed = 0, left = 0;
    for (std::size_t k = 0; k < steps.size();) {
        if (steps[k].mark == ' ') {
            ++k;
            continue;
        }
        // One hunk: the changes no more than twice the context apart, and the context around them.
        std::size_t first = k >= context ? k - context : 0, last = k;
        for (std::size_t run = 0, s = k; s < steps.size() && run <= 2 * context; ++s) {
            run = steps[s].mark == ' ' ? run + 1 : 0;
            if (run == 0) last = s;
        }
        last = std::min(steps.size() - 1, last + context);
        std::size_t a_count = 0, b_count = 0;
        for (std::size_t s = first; s <= last; ++s) {
            a_count += steps[s].mark != '+';
            b_count += steps[s].mark != '-';
        }
        if (changed < max_lines) {
            out += "@@ -" + std::to_string(steps[first].a + (a_count > 0)) + "," + std::to_string(a_count) + " +" +
                   std::to_string(steps[first].b + (b_count > 0)) + "," + std::to_string(b_count) + " @@\n";
        }
        for (std::size_t s = first; s <= last; ++s) {
            const Step& step = steps[s];
            const bool change = step.mark != ' ';
            if (changed >= max_lines) {
                left += change;
                continue;
            }
            changed += change;
            const Line& line = step.mark == '+' ? b[step.b] : a[step.a];
            out += step.mark + shown(line.text, utf8) + end_note(line.end, usual) + "\n";
        }
        k = last + 1;
    }
    if (left > 0) out += "... and " + std::to_string(left) + " more changed lines\n";
    return out;
}

}  // namespace tariff::testing
