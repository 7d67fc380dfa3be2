#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "commands/dialog_answer.h"
#include "commands/messages.h"
#include "official_list/list_teacher.h"

namespace tariff {

class Commands;

// A field of a dialog as a window shows it.
struct FieldCaption {
    std::string_view key;  // as the dialog's answer names it
    std::string_view caption;
};

// "Тарифікаційний список…": its fields in the order shown, and the text of its OK button.
std::span<const FieldCaption> heading_captions();
inline constexpr std::string_view heading_title = "Тарифікаційний список";
inline constexpr std::string_view heading_ok = "Скласти список";

// The heading's fields as the dialog shows them, and the heading they give.
DialogAnswer heading_fields(const ListHeading& heading);
ListHeading heading_of(const DialogAnswer& fields);

// Opens a written document in the system's browser; false when it cannot.
using DocumentOpener = std::function<bool(const std::filesystem::path& document)>;

// The heading asked for (the one the settings keep, dated at first as the
// statement's first teacher), kept in the settings file, the list's files
// written and the document opened, or a message naming the files where it
// cannot be; without an opener (a replay) nothing is opened. Not answered,
// the list is written under the heading kept, as it is without a dialog.
void write_list_asked(Commands& commands, DialogAnswerer& answerer, Messenger& messenger, const DocumentOpener& open);

}  // namespace tariff
