#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_output.h"
#include "statement/statement_reader.h"
#include "teacher/teacher_input.h"

namespace tariff {

// The boxes of the rate scale a block can show: the five category rates, the
// director's rate, the prestige percentage, the raise and the deputies' rate.
inline constexpr std::size_t rate_box_count = 9;

// The rates a list's blocks were composed with, box by box, as far as they
// show them: a category's rate by a block of that category (the grade-8 rate
// also by club hours paid at it), the posts' rate by a post paid at it, the
// prestige percentage and the raise (none is a raise too) by every block.
class ListRates {
public:
    void add(const ReadTeacher& block);

    bool shown(std::size_t box) const { return shown_[box].has_value(); }
    // Teachers whose blocks show another rate than the first block that shows it.
    const std::vector<std::string>& other_scales() const { return other_scales_; }
    // The boxes whose rate the list shows and the form's scale does not.
    std::vector<std::size_t> differences(const RateScale& form) const;
    // The form's scale with the list's rates in their boxes.
    RateScale over(RateScale form) const;

private:
    std::array<std::optional<std::string>, rate_box_count> shown_;
    std::vector<std::string> other_scales_;
};

// The rates one block shows, put together as a list of one.
ListRates block_rates(const ReadTeacher& block);

// "«тарифікаційний розряд 10» (Text112) — 7356, на формі 1551": the boxes
// given, for a message.
std::string rate_differences_text(const ListRates& list, const RateScale& form, const std::vector<std::size_t>& boxes,
                                  BoxOf box_of);

// The category texts whose rates the list shows nowhere.
std::vector<std::string> unshown_categories(const ListRates& list);

}  // namespace tariff
