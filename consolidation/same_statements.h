#pragma once

#include <filesystem>
#include <span>

#include "consolidation/school_row.h"

namespace tariff {

// Whether two files hold the same bytes, each read under the lock that
// readers share.
bool same_bytes(const std::filesystem::path& a, const std::filesystem::path& b);

// A statement met twice (the same file through another path, or a copy of
// its bytes) is counted at its first row only; the later rows become
// duplicates naming it. Counted rows of one school's name with different
// lists stay counted, and the first of them names the others.
void mark_same_statements(std::span<SchoolRow> rows);

}  // namespace tariff
