#pragma once

#include <optional>
#include <vector>

#include "commands/dialog_answer.h"
#include "teacher/tariff_grid.h"

class QWidget;

namespace tariff {

// "Розряди за тарифною сіткою…" for a person: the date, the first grade's
// salary (the table's for the date until the operator types another), the six
// grades and the salaries they give, OK and Cancel.
class GridDialog : public DialogAnswerer {
public:
    GridDialog(QWidget* parent, std::vector<FirstRankFrom> table) : parent_(parent), table_(std::move(table)) {}
    std::optional<DialogAnswer> answer(std::string_view command, DialogAnswer shown) override;

private:
    QWidget* parent_;
    std::vector<FirstRankFrom> table_;
};

}  // namespace tariff
