#pragma once

#include <string>
#include <string_view>

namespace tariff::testing {

// The replays the tests of killed writes run, on both systems: a school's
// list of two teachers, and the next teacher added to it.
constexpr std::string_view school = "ЗОШ № 5";
inline const std::string opening = "{\"set\": \"Text1\", \"text\": \"ЗОШ № 5\"}\n";
inline const std::string two_teachers = opening +
                                        "{\"click\": \"Command1\"}\n{\"set\": \"Text2\", \"text\": \"Коваль Марія\"}\n"
                                        "{\"click\": \"Command2\"}\n{\"set\": \"Text2\", \"text\": \"Мороз Ольга\"}\n"
                                        "{\"click\": \"Command2\"}\n";
inline const std::string add_teacher =
    opening + "{\"set\": \"Text2\", \"text\": \"Гнатюк Степан\"}\n{\"click\": \"Command2\"}\n";

}  // namespace tariff::testing
