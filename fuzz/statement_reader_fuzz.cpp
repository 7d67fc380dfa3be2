// Any bytes as a statement: either blocks that follow one another from the
// first byte to the last, or blocks up to an error that names a line of the
// input and what was expected there. A stream reads the same as the bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "statement/statement_reader.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

tariff::BlockPlace place_of(const tariff::StatementBlock& block) {
    return std::visit([](const auto& b) { return b.place; }, block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t lines = static_cast<std::size_t>(std::ranges::count(bytes, '\n')) + 1;
    const tariff::Statement statement = tariff::read_statement(bytes);

    std::uint64_t at = 0;
    std::size_t line = 1;
    for (const tariff::StatementBlock& block : statement.blocks) {
        const tariff::BlockPlace place = place_of(block);
        check(place.offset == at && place.first_line == line && place.size > 0);
        at += place.size;
        line += static_cast<std::size_t>(std::ranges::count(bytes.substr(place.offset, place.size), '\n'));
        if (const auto* teacher = std::get_if<tariff::ReadTeacher>(&block)) check(!teacher->input.name.empty());
    }
    if (statement.error) {
        const tariff::StatementError& e = *statement.error;
        check(e.line >= line && e.line <= lines && e.block_offset >= at && e.block_offset <= size);
        check(e.message().starts_with("рядок " + std::to_string(e.line) + ": очікувано "));
    } else {
        check(at == size);
    }

    std::istringstream in{std::string(bytes)};
    tariff::StatementReader stream(in);
    std::size_t n = 0;
    while (auto block = stream.next()) {
        check(n < statement.blocks.size() && place_of(*block) == place_of(statement.blocks[n]));
        ++n;
    }
    check(n == statement.blocks.size() && stream.error().has_value() == statement.error.has_value());
    if (statement.error) check(stream.error()->message() == statement.error->message());
    return 0;
}
