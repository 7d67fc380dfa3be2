#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tariff {

// One line of a statement, decoded to UTF-8 and without its CR LF.
struct StatementLine {
    std::string text;
    std::size_t number = 0;    // from 1
    std::uint64_t offset = 0;  // of its first byte
    std::uint64_t end = 0;     // after its LF
};

enum class LineRead { Line, End, Bad };

// Why the bytes of a line are none this program writes.
struct LineFault {
    std::string expected;
    bool torn = false;
};

// The lines of a statement one at a time, from bytes in memory or a stream.
class LineSource {
public:
    virtual ~LineSource() = default;
    LineRead next(StatementLine& line, LineFault& fault);
    std::size_t lines_read() const { return number_; }
    std::uint64_t bytes_read() const { return offset_; }

protected:
    // The bytes up to the next LF, without it; false at the end of the input.
    virtual bool raw_line(std::string_view& bytes, bool& ends_with_lf) = 0;

private:
    std::size_t number_ = 0;
    std::uint64_t offset_ = 0;
};

class ByteLines : public LineSource {
public:
    explicit ByteLines(std::string_view bytes) : rest_(bytes) {}

protected:
    bool raw_line(std::string_view& bytes, bool& ends_with_lf) override;

private:
    std::string_view rest_;
};

class StreamLines : public LineSource {
public:
    explicit StreamLines(std::istream& in) : in_(in) {}

protected:
    bool raw_line(std::string_view& bytes, bool& ends_with_lf) override;

private:
    std::istream& in_;
    std::string buffer_;
};

}  // namespace tariff
