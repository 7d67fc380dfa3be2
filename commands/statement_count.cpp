#include "commands/statement_count.h"

#include <fstream>
#include <string>
#include <variant>

#include "statement/statement_reader.h"

namespace tariff {

namespace {

std::optional<std::uint64_t> size_of(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace

std::optional<StatementCount> count_statement(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // a block at a time: the count keeps nothing of the file
    StatementReader reader(in);
    StatementCount count;
    while (auto block = reader.next()) {
        if (std::holds_alternative<TitleBlock>(*block))
            count = {};
        else if (std::holds_alternative<ReadTeacher>(*block))
            ++count.teachers;
        else
            count.summary = true;
    }
    if (reader.error()) return std::nullopt;
    return count;
}

std::optional<StatementCount> StatementCounter::after_append(const AppendedBlock& block) {
    if (block.created) {
        file_ = block.file;
        size_ = block.length_before + block.bytes.size();
        count_ = StatementCount{1, false};
        return count_;
    }
    if (count_ && file_ == block.file && size_ == block.length_before) {
        ++count_->teachers;
        size_ += block.bytes.size();
        return count_;
    }
    return read(block.file);
}

std::optional<StatementCount> StatementCounter::read(const std::filesystem::path& file) {
    // the size before the reading: a file that grows meanwhile is read again at the next append
    file_ = file;
    size_ = size_of(file).value_or(0);
    count_ = count_statement(file);
    return count_;
}

StatementCount StatementCounter::started(const std::filesystem::path& file) {
    file_ = file;
    size_ = size_of(file).value_or(0);
    count_ = StatementCount{};
    return *count_;
}

}  // namespace tariff
