#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

namespace tariff {

// One text of the school, the teacher or the rate scale, named without the
// form: the pay rules say which texts a block copies, and the form alone
// knows the box that holds each.
enum class FieldKind : std::uint8_t {
    School,
    Name,
    ServiceDate,  // index: day, month, year
    Service,      // index: years, months, days
    Category,
    PostPercent,
    SubjectHours,     // index: subject, stage
    SubjectChecking,  // index: subject, stage
    OtherName,
    OtherHours,     // stage
    OtherChecking,  // stage
    PrimaryHours,
    ClubHours,
    SportsPercent,
    CabinetPercent,
    AdditionalPercent,
    CategoryRate,  // index: grade
    PostRate,
    PrestigePercent,
};

struct Field {
    FieldKind kind;
    std::uint8_t index = 0;
    std::uint8_t stage = 0;

    auto operator<=>(const Field&) const = default;
};

inline Field field(FieldKind kind, std::size_t index = 0, std::size_t stage = 0) {
    return {kind, static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(stage)};
}

}  // namespace tariff
