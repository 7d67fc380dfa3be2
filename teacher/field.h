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
    OtherHours,     // stage only
    OtherChecking,  // stage only
    PrimaryHours,
    DutyText,      // index: duty
    CategoryRate,  // index: grade
    PostRate,
    DeputiesRate,
    PrestigePercent,
    RaisePercent,
    ClassPupils,
    OtherPost,      // index: the row of other posts
    OtherPostLoad,  // index: the row of other posts
    Count,          // not a field: the number of kinds, for tables indexed by field
};

struct Field {
    FieldKind kind;
    std::uint8_t index = 0;
    std::uint8_t stage = 0;

    auto operator<=>(const Field&) const = default;
};

// The school and the rate scale stay on the form from teacher to teacher;
// every other field belongs to one teacher.
constexpr bool is_teacher_field(Field f) {
    switch (f.kind) {
        case FieldKind::School:
        case FieldKind::CategoryRate:
        case FieldKind::PostRate:
        case FieldKind::DeputiesRate:
        case FieldKind::PrestigePercent:
        case FieldKind::RaisePercent: return false;
        default: return true;
    }
}

// The fields the pay rules read as numbers; the rest are copied as typed
// (the service's months and days and the service date among them).
constexpr bool is_number_field(Field f) {
    switch (f.kind) {
        case FieldKind::School:
        case FieldKind::Name:
        case FieldKind::ServiceDate:
        case FieldKind::Category:
        case FieldKind::OtherName:
        case FieldKind::OtherPost: return false;
        case FieldKind::Service: return f.index == 0;
        default: return true;
    }
}

// A dense number for each field, for tables indexed by field.
inline constexpr std::size_t field_index_limit = 32;
inline constexpr std::size_t field_key_count = static_cast<std::size_t>(FieldKind::Count) * field_index_limit * 3;

constexpr std::size_t field_key(Field f) {
    return (static_cast<std::size_t>(f.kind) * field_index_limit + f.index % field_index_limit) * 3 + f.stage % 3;
}

inline Field field(FieldKind kind, std::size_t index = 0, std::size_t stage = 0) {
    return {kind, static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(stage)};
}

}  // namespace tariff
