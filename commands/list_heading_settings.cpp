#include "commands/list_heading_settings.h"

#include <charconv>
#include <optional>
#include <string>

namespace tariff {

namespace {

constexpr char member_separator = ';';

struct HeadingKey {
    const char* key;
    std::string ListHeading::*text;
};

constexpr HeadingKey heading_keys[] = {
    {"list_approval", &ListHeading::approval},      {"list_head_title", &ListHeading::head_title},
    {"list_head", &ListHeading::head_name},         {"list_date", &ListHeading::as_of},
    {"list_chair", &ListHeading::commission_chair}, {"list_full_name", &ListHeading::full_name},
    {"list_edrpou", &ListHeading::edrpou},
};

std::string trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return std::string(text);
}

// "10,11,12,13,14,15": six grades, or none.
std::optional<BoxGrades> grades_of(std::string_view text) {
    BoxGrades grades{};
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const std::string item = trimmed(text.substr(0, text.find(',')));
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), grades[i]);
        if (item.empty() || error != std::errc() || end != item.data() + item.size()) return std::nullopt;
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == grades.size())) return std::nullopt;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return grades;
}

}  // namespace

ListHeading list_heading(const Settings& settings) {
    ListHeading heading;
    for (const HeadingKey& k : heading_keys)
        if (auto value = settings.value(k.key)) heading.*k.text = std::move(*value);
    if (const auto members = settings.value("list_commission")) {
        std::string_view rest = *members;
        while (!rest.empty()) {
            const std::size_t end = rest.find(member_separator);
            if (std::string name = trimmed(rest.substr(0, end)); !name.empty())
                heading.commission_members.push_back(std::move(name));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    if (const auto grades = settings.value("grades")) heading.grades = grades_of(*grades).value_or(default_box_grades);
    return heading;
}

void keep_list_heading(Settings& settings, const ListHeading& heading) {
    for (const HeadingKey& k : heading_keys) settings.set(k.key, heading.*k.text);
    std::string members;
    for (const std::string& m : heading.commission_members) members += (members.empty() ? "" : "; ") + m;
    settings.set("list_commission", members);
}

}  // namespace tariff
