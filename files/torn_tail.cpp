#include "files/torn_tail.h"

#include <array>
#include <vector>

#include "encoding/cp1251.h"
#include "teacher/block_labels.h"

namespace tariff {

namespace {

constexpr std::string_view eol = "\r\n";

const std::array<std::string, 5>& encoded_summary_labels() {
    static const std::array<std::string, 5> labels = [] {
        std::array<std::string, 5> encoded;
        for (std::size_t i = 0; i < encoded.size(); ++i) encoded[i] = to_cp1251(labels::summary[i]).bytes;
        return encoded;
    }();
    return labels;
}

const std::string& teacher_opening() {
    static const std::string opening = to_cp1251(labels::teacher).bytes;
    return opening;
}

// Whether the lines, the last one last, end with a summary block.
bool ends_with_summary(const std::vector<std::string_view>& lines) {
    const auto& labels = encoded_summary_labels();
    if (lines.size() < labels.size()) return false;
    const std::size_t first = lines.size() - labels.size();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!lines[first + i].starts_with(labels[i])) return false;
    return true;
}

}  // namespace

bool ends_whole(std::string_view tail, bool from_start) {
    if (tail.empty()) return from_start;
    if (!tail.ends_with(eol)) return false;
    // the complete lines at the end, the last one last
    std::vector<std::string_view> lines;
    std::string_view body = tail.substr(0, tail.size() - eol.size());
    while (lines.size() < encoded_summary_labels().size()) {
        const auto at = body.rfind(eol);
        if (at == std::string_view::npos) {
            if (from_start) lines.insert(lines.begin(), body);
            break;
        }
        lines.insert(lines.begin(), body.substr(at + eol.size()));
        body = body.substr(0, at);
    }
    if (!lines.empty() && lines.back() == labels::dash_line) return true;
    return ends_with_summary(lines);
}

TornTail torn_tail(std::string_view file) {
    std::uint64_t whole = 0;
    std::vector<std::string_view> recent;  // the last lines, as many as a summary has
    for (std::size_t at = 0; at < file.size();) {
        const auto end = file.find(eol, at);
        if (end == std::string_view::npos) break;
        const std::string_view line = file.substr(at, end - at);
        at = end + eol.size();
        if (recent.size() == encoded_summary_labels().size()) recent.erase(recent.begin());
        recent.push_back(line);
        if (line == labels::dash_line || ends_with_summary(recent)) {
            whole = at;
            recent.clear();
        }
    }
    TornTail torn{whole, {}};
    const std::string_view rest = file.substr(whole);
    for (std::size_t at = 0; at < rest.size();) {
        const auto end = rest.find(eol, at);
        const std::string_view line = rest.substr(at, end == std::string_view::npos ? end : end - at);
        if (line.starts_with(teacher_opening())) torn.teacher = cp1251_to_utf8(line.substr(teacher_opening().size()));
        if (end == std::string_view::npos) break;
        at = end + eol.size();
    }
    return torn;
}

}  // namespace tariff
