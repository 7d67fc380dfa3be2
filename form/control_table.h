#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tariff {

enum class Kind { TextBox, CheckBox, OptionButton, ComboBox, Label, Frame, CommandButton };

enum class Background {
    Standard,    // the kind's own colour
    LightGrey,   // RGB (224, 224, 224)
    White,       // RGB (255, 255, 255)
    ButtonFace,  // the platform's button-face colour
};

struct Font {
    double points;
    bool bold = false;
    bool italic = false;
};

// The window's own font, for the controls that set none.
inline constexpr Font window_font{12, true, true};

// Twips: 1/1440 inch, from the top-left corner of the control's container.
struct Geometry {
    int left, top, width, height;
};

enum class Container { Window, Frame1 };

struct Control {
    std::string name;
    Kind kind;
    std::string caption;  // a box's default text, or a caption
    Geometry geometry;
    Container container = Container::Window;
    Font font = window_font;
    bool visible = true;
    bool enabled = true;
    Background background = Background::Standard;
    bool centred = false;
    std::string what;                     // what a text box holds, in the operator's words
    std::vector<std::string_view> items;  // a combo box's list
};

inline constexpr int client_width = 14970;
inline constexpr int client_height = 11580;

// Every control of the form, in the order the window creates (and stacks) them.
std::span<const Control> controls();

std::optional<std::size_t> control_index(std::string_view name);
const Control& control(std::string_view name);

// The keyboard focus order; hidden and disabled controls are skipped.
std::span<const std::string_view> focus_order();

}  // namespace tariff
