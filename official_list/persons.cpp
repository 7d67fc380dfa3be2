#include "official_list/persons.h"

#include <unordered_map>

namespace tariff {

std::string_view person_name(std::string_view typed) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = typed.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return typed.substr(first, typed.find_last_not_of(blanks) - first + 1);
}

std::vector<std::vector<std::size_t>> persons_of(const std::vector<std::string_view>& names) {
    std::vector<std::vector<std::size_t>> persons;
    std::unordered_map<std::string_view, std::size_t> person_at;
    for (std::size_t n = 0; n < names.size(); ++n) {
        const auto [at, added] = person_at.try_emplace(person_name(names[n]), persons.size());
        if (added) persons.emplace_back();
        persons[at->second].push_back(n);
    }
    return persons;
}

std::string person_note(std::string_view name, std::size_t blocks) {
    return "Ім'я «" + std::string(name) + "» стоїть у " + std::to_string(blocks) +
           " блоках файлу тарифікації, тож у списку це одна особа: рядок на кожен блок і одна сума «Всього на "
           "місяць». Якщо це різні люди з одним ім'ям, розрізніть їх у файлі (наприклад, ініціалами) і складіть "
           "список ще раз.";
}

}  // namespace tariff
