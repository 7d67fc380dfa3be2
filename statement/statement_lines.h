#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "files/line_ends.h"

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
    // The bytes from the next line on are those of a new block.
    virtual void start_block() {}
    // The bytes read since the block started, LFs included, where kept.
    virtual std::string_view block_bytes() const = 0;

protected:
    // The bytes up to the next LF, without it; false at the end of the input.
    virtual bool raw_line(std::string_view& bytes, bool& ends_with_lf) = 0;

private:
    std::size_t number_ = 0;
    std::uint64_t offset_ = 0;
    LineEnds ends_;
};

class ByteLines : public LineSource {
public:
    explicit ByteLines(std::string_view bytes) : all_(bytes), rest_(bytes) {}

    void start_block() override { block_start_ = all_.size() - rest_.size(); }
    std::string_view block_bytes() const override {
        return all_.substr(block_start_, all_.size() - rest_.size() - block_start_);
    }

protected:
    bool raw_line(std::string_view& bytes, bool& ends_with_lf) override;

private:
    std::string_view all_;
    std::string_view rest_;
    std::size_t block_start_ = 0;
};

class StreamLines : public LineSource {
public:
    // Kept, the bytes of the block being read are copied as its lines are
    // read; otherwise none are, and a block's bytes are empty.
    StreamLines(std::istream& in, bool keep_block_bytes) : in_(in), keep_(keep_block_bytes) {}

    void start_block() override { kept_.clear(); }
    std::string_view block_bytes() const override { return kept_; }

protected:
    bool raw_line(std::string_view& bytes, bool& ends_with_lf) override;

private:
    std::istream& in_;
    std::string buffer_;
    bool keep_ = false;
    std::string kept_;  // reused from block to block
};

}  // namespace tariff
