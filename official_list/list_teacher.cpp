#include "official_list/list_teacher.h"

namespace tariff {

std::string default_as_of(const std::vector<ListTeacher>& teachers) {
    if (teachers.empty()) return {};
    const auto& date = teachers.front().input.service_date;
    return date[0] + "." + date[1] + "." + date[2];
}

}  // namespace tariff
