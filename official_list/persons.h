#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tariff {

// A person of the list is her name as typed without the blanks around it: a
// school that keeps a whole post in a block of its own lists her twice under
// one name, and she is one teacher in the list's count and the district's.
// Two different people of one name are told apart by the operator, by their
// initials or patronymics, in the file.
std::string_view person_name(std::string_view typed);

// The blocks of each person, by their places in the list, in the order of
// her first block; each person's blocks in file order.
std::vector<std::vector<std::size_t>> persons_of(const std::vector<std::string_view>& names);

// The note printed under the rows of a person listed in several blocks.
std::string person_note(std::string_view name, std::size_t blocks);

}  // namespace tariff
