#pragma once

#include "official_list/list_teacher.h"
#include "settings/settings_file.h"

namespace tariff {

// The list's heading as the settings file keeps it: list_approval,
// list_head_title, list_head, list_date, list_chair, list_full_name,
// list_edrpou and list_commission (the members' names separated by ";"). A key that is missing keeps the heading's
// own default; the school is the form's, never kept. The grades of the rate
// boxes come from grades ("10,11,12,13,14,15"), which the grid's dialog
// keeps: the list reads it and never writes it.
ListHeading list_heading(const Settings& settings);
void keep_list_heading(Settings& settings, const ListHeading& heading);

}  // namespace tariff
