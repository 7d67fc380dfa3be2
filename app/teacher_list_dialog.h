#pragma once

#include <cstddef>
#include <optional>

class QWidget;

namespace tariff {

struct TeacherRows;

// "Вчителі списку…": a modal list of the statement's teachers as the rows
// give them, the first one current; Enter or a double
// click picks one, Escape picks none. Made anew each time it is asked for.
// Returns the number of the teacher picked, from 1.
std::optional<std::size_t> pick_teacher(QWidget* parent, const TeacherRows& rows);

}  // namespace tariff
