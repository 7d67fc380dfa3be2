#include "form/number_marks.h"

#include "form/control_table.h"
#include "form/teacher_binding.h"
#include "number_text/number_text.h"
#include "teacher/field_words.h"

namespace tariff {

namespace {

// As the block writes it, without its leading blank.
std::string value_text(double value) {
    std::string text = num_to_text(value);
    return text.front() == ' ' ? text.substr(1) : text;
}

struct NumberBox {
    std::string_view box;
    std::size_t control;
};

// The number boxes in the focus order, found once: the marks are asked for
// after every change of the form.
std::span<const NumberBox> number_boxes() {
    static const std::vector<NumberBox> boxes = [] {
        std::vector<NumberBox> found;
        for (std::string_view box : focus_order())
            if (is_number_box(box)) found.push_back({box, *control_index(box)});
        return found;
    }();
    return boxes;
}

}  // namespace

std::optional<std::string> misreading(std::string_view text) {
    const NumberReading r = read_number(text);
    if (r.whole()) return std::nullopt;
    std::string words = "«" + std::string(text) + "» читається як " + value_text(r.value) + ": ";
    if (!r.digit_read)
        words += "числа в ньому немає";
    else if (r.unread.front() == ',')
        words += "десятковий знак — крапка «.»";
    else
        words += "«" + r.unread + "» після числа не читається";
    return words;
}

bool is_number_box(std::string_view box) {
    const auto field = field_of(box);
    return field && is_number_field(*field);
}

std::vector<MisreadBox> misread_boxes(const Form& form) {
    std::vector<MisreadBox> found;
    for (const NumberBox& number : number_boxes()) {
        const ControlState& state = form.state(number.control);
        if (!state.visible || !state.enabled) continue;
        if (auto reading = misreading(state.text)) found.push_back({number.box, std::move(*reading)});
    }
    return found;
}

std::string_view first_filled_box(const Form& form) {
    for (std::string_view box : focus_order()) {
        const auto field = field_of(box);
        if (!field || !is_teacher_field(*field)) continue;
        const ControlState& state = form.state(box);
        // the category shows one always; its first is no one's choice
        if (state.visible && state.enabled && !state.text.empty() && state.text != control(box).caption) return box;
    }
    return "Text2";
}

std::string misread_line(const MisreadBox& misread) {
    return "Поле «" + field_words(*field_of(misread.box)) + "» (" + std::string(misread.box) + "): " + misread.reading;
}

}  // namespace tariff
