#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "form/form.h"
#include "settings/settings_file.h"
#include "teacher/field.h"

namespace tariff {

// The school, the rate scale and the prestige percentage as the operator's
// settings keep them between windows: "Запам'ятати школу й розряди".

// A box whose text a settings line cannot hold (a line break in it), if any.
std::optional<Field> unkeepable_field(const Form& form);
// Puts the boxes' texts into the settings.
void remember_form(const Form& form, Settings& settings);
// Fills the boxes from the settings, each one that the settings hold.
void fill_remembered(Form& form, const Settings& settings);
// Drops them from the settings, so that a new window starts with the defaults.
void forget_remembered(Settings& settings);

}  // namespace tariff
