#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "commands/dialog_answer.h"
#include "teacher/tariff_grid.h"

namespace tariff::win32 {

// "Розряди за тарифною сіткою…" for a person, as a modal dialog of standard
// controls: the date, the first grade's salary (the table's for the date until
// the operator types another), the six grades and the salaries they give,
// OK (Enter) and Cancel (Esc).
class GridDialog : public DialogAnswerer {
public:
    GridDialog(HWND owner, std::vector<FirstRankFrom> table) : owner_(owner), table_(std::move(table)) {}
    std::optional<DialogAnswer> answer(std::string_view command, DialogAnswer shown) override;

private:
    HWND owner_;
    std::vector<FirstRankFrom> table_;
};

}  // namespace tariff::win32
