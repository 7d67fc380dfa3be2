#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tariff::testing {

using CsvRecord = std::vector<std::string>;

// Reads CSV as RFC 4180 has it, with ";" between fields and CR LF after each
// record, so that a test reads the spreadsheet apart from the code that
// writes it. A byte-order mark at the start is skipped; anything else out of
// place fails the test and ends the reading.
std::vector<CsvRecord> read_csv(std::string_view text);

}  // namespace tariff::testing
