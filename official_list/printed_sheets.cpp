#include "official_list/printed_sheets.h"

#include <algorithm>

namespace tariff {

namespace {

double least_of(std::span<const PrintedColumn> columns, const std::vector<std::size_t>& sheet) {
    double sum = 0;
    for (const std::size_t c : sheet) sum += columns[c].least;
    return sum;
}

// The columns given out to sheets no wider than the page, in order, each
// sheet after the first starting with the repeated ones.
void fill_sheets(std::span<const PrintedColumn> columns, std::span<const std::size_t> repeated,
                 const std::vector<std::size_t>& order, double width, std::vector<std::vector<std::size_t>>& sheets) {
    std::vector<std::size_t> sheet;
    const auto start = [&] {
        sheet.clear();
        for (const std::size_t r : repeated) sheet.push_back(r);
    };
    sheets.empty() ? sheet.clear() : start();
    for (const std::size_t c : order) {
        if (std::ranges::find(repeated, c) != repeated.end() && !sheets.empty()) continue;
        const bool only_repeated = sheet.size() <= repeated.size();
        if (!only_repeated && least_of(columns, sheet) + columns[c].least > width) {
            sheets.push_back(sheet);
            start();
        }
        sheet.push_back(c);
    }
    if (sheet.size() > (sheets.empty() ? 0 : repeated.size())) sheets.push_back(sheet);
}

std::vector<double> widths_of(std::span<const PrintedColumn> columns, const std::vector<std::size_t>& sheet,
                              double width) {
    std::vector<double> widths;
    double room = width;
    double wanted = 0;
    for (const std::size_t c : sheet) {
        widths.push_back(columns[c].least);
        room -= columns[c].least;
        wanted += std::max(0.0, columns[c].ample - columns[c].least);
    }
    if (room <= 0) return widths;
    const double share = wanted > room ? room / wanted : 1;
    double used = 0;
    for (std::size_t k = 0; k < sheet.size(); ++k) {
        const double more = std::max(0.0, columns[sheet[k]].ample - columns[sheet[k]].least) * share;
        widths[k] += more;
        used += more;
    }
    room -= used;
    double sum = 0;
    for (const double w : widths) sum += w;
    for (double& w : widths) w += room * w / sum;
    return widths;
}

}  // namespace

std::vector<PrintedSheet> printed_sheets(std::span<const PrintedColumn> columns, std::span<const std::size_t> repeated,
                                         std::size_t continued, double width) {
    std::vector<std::size_t> all(columns.size());
    for (std::size_t c = 0; c < all.size(); ++c) all[c] = c;
    std::vector<std::vector<std::size_t>> sheets;
    if (least_of(columns, all) <= width || continued == 0 || continued >= columns.size()) {
        fill_sheets(columns, repeated, all, width, sheets);
    } else {
        fill_sheets(columns, repeated, {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(continued)}, width,
                    sheets);
        fill_sheets(columns, repeated, {all.begin() + static_cast<std::ptrdiff_t>(continued), all.end()}, width,
                    sheets);
    }
    std::vector<PrintedSheet> printed;
    for (std::vector<std::size_t>& sheet : sheets) {
        std::vector<double> widths = widths_of(columns, sheet, width);
        printed.push_back({std::move(sheet), std::move(widths)});
    }
    return printed;
}

}  // namespace tariff
