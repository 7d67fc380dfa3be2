#include "commands/list_heading_settings.h"

#include "settings/grid_settings.h"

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
    SettingsProblems told_at_start;  // a damaged line is the start-up's to tell
    heading.grades = kept_grades(settings, {}, told_at_start).value_or(default_rate_grades);
    return heading;
}

void keep_list_heading(Settings& settings, const ListHeading& heading) {
    for (const HeadingKey& k : heading_keys) settings.set(k.key, heading.*k.text);
    std::string members;
    for (const std::string& m : heading.commission_members) members += (members.empty() ? "" : "; ") + m;
    settings.set("list_commission", members);
}

}  // namespace tariff
