#include "statement/statement_lines.h"

#include <istream>

#include "encoding/cp1251.h"

namespace tariff {

namespace {

// The one byte that stands for no character of the code page: the program
// never writes it, since nothing typed can be encoded as it.
constexpr char unassigned = '\x98';

}  // namespace

LineRead LineSource::next(StatementLine& line, LineFault& fault) {
    std::string_view bytes;
    bool ends_with_lf = false;
    if (!raw_line(bytes, ends_with_lf)) return LineRead::End;
    line.number = ++number_;
    line.offset = offset_;
    offset_ += bytes.size() + (ends_with_lf ? 1 : 0);
    line.end = offset_;
    ends_.feed(bytes);
    if (ends_with_lf)
        ends_.feed("\n");
    else
        ends_.end();
    if (const auto& bad = ends_.fault()) {
        fault = {bad->expected, bad->torn};
        return LineRead::Bad;
    }
    bytes.remove_suffix(1);
    if (bytes.find(unassigned) != std::string_view::npos) {
        fault = {"очікувано знаки Windows-1251, а не байт 0x98", false};
        return LineRead::Bad;
    }
    line.text.clear();
    append_cp1251_as_utf8(line.text, bytes);
    return LineRead::Line;
}

bool ByteLines::raw_line(std::string_view& bytes, bool& ends_with_lf) {
    if (rest_.empty()) return false;
    const std::size_t lf = rest_.find('\n');
    ends_with_lf = lf != std::string_view::npos;
    const std::size_t size = ends_with_lf ? lf : rest_.size();
    bytes = rest_.substr(0, size);
    rest_.remove_prefix(ends_with_lf ? size + 1 : size);
    return true;
}

bool StreamLines::raw_line(std::string_view& bytes, bool& ends_with_lf) {
    buffer_.clear();
    if (!std::getline(in_, buffer_)) return false;
    ends_with_lf = !in_.eof();
    if (keep_) {
        kept_ += buffer_;
        if (ends_with_lf) kept_ += '\n';
    }
    bytes = buffer_;
    return true;
}

}  // namespace tariff
