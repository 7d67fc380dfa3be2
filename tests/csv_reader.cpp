/*
 * Walks the text once, taking one field per pass, quoted or bare, and then the separator behind
 * it, which decides whether the record goes on or ends. Problems are reported as test failures,
 * not thrown, and the records completed so far are still returned.
 */
#include "tests/csv_reader.h"

#include <gtest/gtest.h>

namespace tariff::testing {

std::vector<CsvRecord> read_csv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "a quoted field without its closing quote";
                    return records;
                }
                if (text[i] != '"') {
                    // Separators and line breaks are plain text inside quotes.
                    field += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    // A doubled quote stands for one: "a""b" in the file reads as a"b.
                    field += '"';
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
        } else {
            while (i < text.size() && text[i] != ';' && text[i] != '\r' && text[i] != '\n') {
                if (text[i] == '"') ADD_FAILURE() << "a quote inside an unquoted field";
                field += text[i++];
            }
        }
        record.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is cleared before reuse.
        field.clear();
        if (i < text.size() && text[i] == ';') {
            ++i;
        } else if (text.substr(i, 2) == "\r\n") {
            i += 2;
            records.push_back(std::move(record));
            record.clear();
        } else {
            ADD_FAILURE() << "byte " << i << ": neither \";\" nor CR LF after a field";
            return records;
        }
    }
    // Also reached when the text ends right after a semicolon.
    if (!record.empty()) ADD_FAILURE() << "a last record without CR LF";
    return records;
}

}  // namespace tariff::testing
