#include "win32/guide_text.h"

#include <vector>

namespace tariff::win32 {

namespace {

bool is_blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

bool is_punctuation(char c) {
    return std::string_view("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").find(c) != std::string_view::npos;
}

// A line's text without its inline marks: code as written, bold as plain
// text, a link as its words, a backslash's escaped mark as the mark.
std::string inline_text(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '`') {
            const std::size_t end = text.find('`', i + 1);
            if (end != std::string_view::npos) {
                out += text.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
        }
        if (c == '\\' && i + 1 < text.size() && is_punctuation(text[i + 1])) {
            out += text[i + 1];
            i += 2;
            continue;
        }
        if (text.substr(i, 2) == "**" || text.substr(i, 2) == "__") {
            i += 2;
            continue;
        }
        if (c == '[') {
            const std::size_t close = text.find("](", i);
            const std::size_t end = close == std::string_view::npos ? close : text.find(')', close);
            if (end != std::string_view::npos) {
                out += inline_text(text.substr(i + 1, close - i - 1));
                i = end + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// A table's row as its cells, split at each "|" that no backslash escapes.
std::vector<std::string> cells(std::string_view row) {
    std::vector<std::string> found;
    std::string cell;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            // a bar a backslash escapes is the cell's, in code too
            cell += '|';
            ++i;
        } else if (row[i] == '|') {
            found.push_back(cell);
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    found.push_back(cell);
    // the row's own bars at its two ends bound no cell
    if (!found.empty() && is_blank(found.front())) found.erase(found.begin());
    if (!found.empty() && is_blank(found.back())) found.pop_back();
    for (std::string& c : found) {
        const std::size_t first = c.find_first_not_of(' '), last = c.find_last_not_of(' ');
        c = first == std::string::npos ? std::string() : c.substr(first, last - first + 1);
    }
    return found;
}

bool is_table_rule(std::string_view line) {
    return line.find_first_not_of("|-: \t\r") == std::string_view::npos && line.find('-') != std::string_view::npos;
}

}  // namespace

std::string plain_guide(std::string_view markdown) {
    std::vector<std::string> paragraphs;
    std::string open;  // the paragraph being joined
    bool joining = false;
    const auto end_paragraph = [&] {
        if (joining) paragraphs.push_back(open);
        open.clear();
        joining = false;
    };
    for (std::size_t at = 0; at <= markdown.size();) {
        const std::size_t end = std::min(markdown.find('\n', at), markdown.size());
        std::string_view line = markdown.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (is_blank(line)) {
            end_paragraph();
            continue;
        }
        if (line.starts_with("    ")) {
            end_paragraph();
            paragraphs.emplace_back(line);
            continue;
        }
        if (line.starts_with("![")) continue;
        if (line.starts_with("#")) {
            end_paragraph();
            paragraphs.push_back(inline_text(line.substr(std::min(line.find_first_not_of('#'), line.size()))));
            paragraphs.back().erase(0, paragraphs.back().find_first_not_of(' '));
            continue;
        }
        if (line.starts_with("|")) {
            end_paragraph();
            if (is_table_rule(line)) continue;
            std::string row;
            for (const std::string& c : cells(line)) row += (row.empty() ? "" : " — ") + inline_text(c);
            paragraphs.push_back(row);
            continue;
        }
        if (line.starts_with("- ") || line.starts_with("* ")) {
            end_paragraph();
            open = "• " + inline_text(line.substr(2));
            joining = true;
            continue;
        }
        const std::string text = inline_text(line.substr(line.find_first_not_of(" \t")));
        open += joining ? " " + text : text;
        joining = true;
    }
    end_paragraph();
    std::string plain;
    for (const std::string& p : paragraphs) plain += (plain.empty() ? "" : "\n\n") + p;
    return plain;
}

}  // namespace tariff::win32
