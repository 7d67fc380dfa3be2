#include "settings/setting_keys.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "settings/data_folder_choice.h"
#include "settings/grid_settings.h"

namespace tariff {

namespace {

// The form's remembered boxes, the grid's grades, the data folder and the
// list's heading; "Файл → Запам'ятати школу й розряди", "Розряди за тарифною
// сіткою…" and "Тарифікаційний список…" write no other key.
constexpr std::array<std::string_view, 19> keys{
    data_folder_key, "school",     "rate_8",          "rate_9",         "rate_10",       "rate_11",         "rate_12",
    "rate_15",       "prestige",   "raise",           grades_key,       "list_approval", "list_head_title", "list_head",
    "list_date",     "list_chair", "list_commission", "list_full_name", "list_edrpou",
};

std::string lower_case(std::string_view key) {
    std::string lower(key);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " і " : ", ") + items[i];
    return text;
}

// "Файл налаштувань «…», рядки 2 і 5: …": lines the program takes, of one
// key and not all of one value; the last one counts, as every reading takes it.
std::string repeated_problem(const std::string& file, const std::vector<const Settings::Numbered*>& lines) {
    std::vector<std::string> numbers, values;
    for (const Settings::Numbered* line : lines) {
        numbers.push_back(std::to_string(line->line));
        const std::string value = "«" + line->value + "»";
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    }
    const Settings::Numbered& last = *lines.back();
    return "Файл налаштувань «" + file + "», рядки " + joined(numbers) + ": «" + last.key + "» задано " +
           (lines.size() == 2 ? "двічі" : "кілька разів") + " з різними значеннями (" + joined(values) +
           "), тож програма бере останнє — «" + last.value + "» з рядка " + std::to_string(last.line) +
           ". Залиште один із цих рядків.";
}

}  // namespace

std::span<const std::string_view> known_setting_keys() { return keys; }

bool known_setting_key(std::string_view key) {
    return key.starts_with(first_rank_prefix) || std::find(keys.begin(), keys.end(), key) != keys.end();
}

void key_problems(const Settings& settings, const std::string& file_name, SettingsProblems& problems) {
    const std::vector<Settings::Numbered> lines = settings.starting_with("");
    std::vector<std::pair<std::size_t, std::string>> told;                // by the first line each names
    std::map<std::string, std::vector<const Settings::Numbered*>> taken;  // by key, in file order
    const std::string dateless = std::string(first_rank_prefix, std::string_view(first_rank_prefix).size() - 1);
    for (const Settings::Numbered& line : lines) {
        const std::string lower = lower_case(line.key);
        if (lower == dateless) {
            told.emplace_back(line.line, line_problem(file_name, line.line,
                                                      "«" + line.key + "=" + line.value +
                                                          "» не каже, з якої дати діє оклад першого розряду: назва "
                                                          "має бути first_rank.РРРР-ММ-ДД (наприклад, "
                                                          "first_rank.2027-01-01=3744)"));
        } else if (!known_setting_key(line.key) && known_setting_key(lower)) {
            told.emplace_back(line.line, line_problem(file_name, line.line,
                                                      "назва «" + line.key + "» відрізняється від назви «" + lower +
                                                          "», яку читає програма, лише великими літерами"));
        } else if (known_setting_key(line.key) && grid_line_taken(line.key, line.value)) {
            taken[line.key].push_back(&line);
        }
    }
    for (const auto& [key, of_key] : taken) {
        const std::string& first = of_key.front()->value;
        const bool differ = std::any_of(of_key.begin(), of_key.end(),
                                        [&first](const Settings::Numbered* line) { return line->value != first; });
        if (differ) told.emplace_back(of_key.front()->line, repeated_problem(file_name, of_key));
    }
    std::stable_sort(told.begin(), told.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [line, text] : told) problems.add(std::move(text));
}

}  // namespace tariff
