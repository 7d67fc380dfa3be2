#include "official_list/list_teacher.h"

#include <charconv>

namespace tariff {

namespace {

std::optional<int> whole_number(std::string_view text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

std::string school_year(std::string_view as_of) {
    const std::size_t first = as_of.find('.');
    const std::size_t second = first == std::string_view::npos ? first : as_of.find('.', first + 1);
    if (second == std::string_view::npos) return {};
    const auto day = whole_number(as_of.substr(0, first));
    const auto month = whole_number(as_of.substr(first + 1, second - first - 1));
    const auto year = whole_number(as_of.substr(second + 1));
    if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12 || *year < 1000 || *year > 9998)
        return {};
    const int starts = *month >= 8 ? *year : *year - 1;
    return std::to_string(starts) + "/" + std::to_string(starts + 1);
}

std::optional<std::string> edrpou_problem(std::string_view code) {
    bool digits = code.size() == 8;
    for (const char c : code) digits = digits && c >= '0' && c <= '9';
    if (code.empty() || digits) return std::nullopt;
    return "Поле «Код ЄДРПОУ»: код має складатися з восьми цифр (або залиште поле порожнім), а вписано «" +
           std::string(code) + "».";
}

std::string default_as_of(const std::vector<ListTeacher>& teachers) {
    if (teachers.empty()) return {};
    const auto& date = teachers.front().input.service_date;
    return date[0] + "." + date[1] + "." + date[2];
}

}  // namespace tariff
