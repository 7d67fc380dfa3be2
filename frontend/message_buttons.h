#pragma once

#include <array>
#include <string_view>

namespace tariff {

// The standard buttons of a message box, named as Qt's Ukrainian translation
// names them in the Qt window ("&" before the letter), so that the Windows
// window's boxes, which the system would name in its own language, say the same.
enum class StandardButton { Ok, Yes, No, Cancel };

struct StandardButtonText {
    StandardButton button;
    std::string_view text;
};

inline constexpr std::array<StandardButtonText, 4> standard_button_texts{{
    {StandardButton::Ok, "OK"},
    {StandardButton::Yes, "Т&ак"},
    {StandardButton::No, "&Ні"},
    {StandardButton::Cancel, "Скасувати"},
}};

}  // namespace tariff
