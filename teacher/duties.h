#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tariff {

// Where a pay item is summed: into the base pay, and so into the prestige
// and seniority supplements taken of it, or into the total accrued alone.
enum class Sum : std::uint8_t { Base, Total };

// How a duty is paid.
enum class DutyRule : std::uint8_t {
    ClubHours,             // hours × rate / 18, at the working rate or at grade 8 (raised, with its own line)
    PercentOfWorkingRate,  // the percentage ÷ 100, × the working rate
    FixedSum,              // the hryvnias typed, as they are: no rate, no raise
    HoursAtShare,          // hours ÷ 18, × the working rate, × the row's share
    ShareOfWorkingRate,    // the working rate × the row's share, for the tick alone
};

// What the operator gives a duty: a tick and a box, a box alone (paid once it
// holds text) or a tick alone (paid its row's share, nothing typed).
enum class DutyBox : std::uint8_t { TickAndText, Text, Tick };

// One duty of a teacher: a tick, the text typed beside it and its two lines
// in the block, the typed text after `label` and then `end`, and "Оплата: "
// with its pay. Everything else follows from the row: the pay rule, the sum
// it enters, the spreadsheet's columns, the list's column and the district's.
struct Duty {
    std::string_view label;
    std::string_view end;    // "%" after a percentage
    std::string_view words;  // what the box holds, in the operator's words
    DutyRule rule;
    Sum sum;
    std::string_view sheet_pay;  // the spreadsheet's heading of its pay
    // its column of the list, under "Доплати й надбавки, грн" (soft hyphens
    // where a narrow column may break a word), and that column's place among
    // the duties' columns there
    std::string_view list_heading;
    int list_rank;
    int list_width;  // the column's share of the printed list's width
    // the district's column that sums it: duties of one heading share one
    std::string_view district_heading;
    int district_rank;
    int district_width;  // the column's share of the printed table's width
    DutyBox box = DutyBox::TickAndText;
    double share = 0;  // of the working rate, for the rules that name one
    // a column the list, the spreadsheet and the district show only where a
    // teacher of theirs is paid it, so that a list without it stays as it was
    bool column_when_paid = false;
};

// The duties in the order their lines stand in a block.
// clang-format off
inline constexpr std::array duties{
    Duty{"Гурткова робота: ", "", "годин гурткової роботи", DutyRule::ClubHours, Sum::Base,
         "оплата гурткової роботи", "гуртки", 2, 34, "гуртки", 2, 44},
    Duty{"Спортмас. робота: ", "%", "% ставки спортивної масової роботи", DutyRule::PercentOfWorkingRate, Sum::Total,
         "оплата спортивної масової роботи", "спор\u00ADтивна робота", 3, 34, "спортивна і додаткова робота", 3, 46},
    Duty{"Кабінет: ", "%", "% ставки за кабінет", DutyRule::PercentOfWorkingRate, Sum::Total,
         "оплата за кабінет", "кабі\u00ADнет", 1, 34, "кабінет", 1, 44},
    Duty{"Додаткова робота: ", "%", "% ставки додаткової доплати", DutyRule::PercentOfWorkingRate, Sum::Total,
         "оплата додаткової роботи", "додат\u00ADкова робота", 4, 34, "спортивна і додаткова робота", 3, 46},
    // 20 % of the rate for the hours taught in inclusive classes alone
    Duty{"Години в інклюзивних класах: ", "", "годин в інклюзивних класах", DutyRule::HoursAtShare, Sum::Total,
         "оплата роботи в інклюзивних класах", "інклю\u00ADзивні класи", 5, 34, "інклюзивні класи", 4, 44,
         DutyBox::Text, 0.2, true},
    // 20 % of the rate for the term of the certificate
    Duty{"Сертифікований вчитель: ", "20%", "сертифікований вчитель", DutyRule::ShareOfWorkingRate, Sum::Total,
         "доплата за сертифікацію", "серти\u00ADфікація", 6, 34, "сертифікація", 5, 44, DutyBox::Tick, 0.2, true},
    // the monthly sum in hryvnias before tax, the same whatever the rates
    Duty{"Щомісячна доплата: ", " грн", "щомісячна доплата, грн", DutyRule::FixedSum, Sum::Total,
         "щомісячна доплата", "щомі\u00ADсячна доплата", 7, 36, "щомісячна доплата", 6, 46, DutyBox::Text, 0, true},
};
// clang-format on

inline constexpr std::size_t duty_count = duties.size();

// Whether a duty is paid: by its tick, or by its box once that holds text
// where it has no tick.
constexpr bool duty_paid(const Duty& duty, bool ticked, bool typed) {
    return duty.box == DutyBox::Text ? typed : ticked;
}

// The club's raised grade-8 rate stands on a line of its own before its hours.
inline constexpr std::size_t club_duty = 0;
inline constexpr std::string_view club_rate_label = "Ставка 8 розряду з підвищенням: ";

static_assert(duties[club_duty].rule == DutyRule::ClubHours);
static_assert(
    [] {
        for (std::size_t a = 0; a < duty_count; ++a) {
            // every duty enters a sum, so the list must show it
            if (duties[a].list_heading.empty() || duties[a].district_heading.empty()) return false;
            for (std::size_t b = 0; b < duty_count; ++b)
                if (a != b && (duties[a].label == duties[b].label || duties[a].list_rank == duties[b].list_rank))
                    return false;
        }
        return true;
    }(),
    "each duty has a label of its own, a list column of its own and a district column");

}  // namespace tariff
