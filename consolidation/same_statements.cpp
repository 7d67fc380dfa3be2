#include "consolidation/same_statements.h"

#include <cstring>
#include <memory>
#include <variant>

namespace tariff {

bool same_bytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    auto first = LockedFile::open_to_read(a);
    auto second = LockedFile::open_to_read(b);
    const auto* x = std::get_if<LockedFile>(&first);
    const auto* y = std::get_if<LockedFile>(&second);
    if (!x || !y) return false;
    // read into, never zeroed first: a region of copies compares hundreds of files here, one after another
    constexpr std::size_t piece = 65536;
    const auto p = std::make_unique_for_overwrite<char[]>(piece);
    const auto q = std::make_unique_for_overwrite<char[]>(piece);
    for (std::uint64_t at = 0;;) {
        const auto n = x->read_at(at, {p.get(), piece});
        const auto m = y->read_at(at, {q.get(), piece});
        if (!std::holds_alternative<std::size_t>(n) || !std::holds_alternative<std::size_t>(m)) return false;
        const std::size_t got = std::get<std::size_t>(n);
        if (got != std::get<std::size_t>(m) || std::memcmp(p.get(), q.get(), got) != 0) return false;
        if (got == 0) return true;
        at += got;
    }
}

namespace {

// The counted row before `i` that holds the same statement, if any.
std::size_t earlier_same(std::span<SchoolRow> rows, std::size_t i, bool& same_file) {
    const SchoolRow& row = rows[i];
    for (std::size_t j = 0; j < i; ++j) {
        const SchoolRow& earlier = rows[j];
        if (!earlier.counted()) continue;
        same_file = row.identity && earlier.identity && *row.identity == *earlier.identity;
        if (same_file) return j;
        if (row.size == earlier.size && row.digest == earlier.digest && same_bytes(row.file, earlier.file)) return j;
    }
    return i;
}

}  // namespace

void mark_same_statements(std::span<SchoolRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SchoolRow& row = rows[i];
        if (!row.counted()) continue;
        bool same_file = false;
        const std::size_t j = earlier_same(rows, i, same_file);
        if (j == i) continue;
        row.state = FileState::Duplicate;
        row.same_as = rows[j].file;
        row.same_file = same_file;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].counted()) continue;
        bool first = true;
        for (std::size_t j = 0; j < i && first; ++j) first = !(rows[j].counted() && rows[j].school == rows[i].school);
        if (!first) continue;
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[j].counted() && rows[j].school == rows[i].school) rows[i].namesakes.push_back(rows[j].file);
    }
}

}  // namespace tariff
