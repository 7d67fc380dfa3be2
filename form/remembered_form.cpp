#include "form/remembered_form.h"

#include <array>
#include <string_view>

#include "form/teacher_binding.h"

namespace tariff {

namespace {

struct RememberedKey {
    Field field;
    std::string_view key;
    bool kept_empty = true;  // an empty box still writes its line
};

// The settings' keys of the texts that stay on the form from teacher to teacher.
const std::array<RememberedKey, 10>& remembered_keys() {
    static const std::array<RememberedKey, 10> keys{{
        {field(FieldKind::School), "school"},
        {field(FieldKind::CategoryRate, 0), "rate_8"},
        {field(FieldKind::CategoryRate, 1), "rate_9"},
        {field(FieldKind::CategoryRate, 2), "rate_10"},
        {field(FieldKind::CategoryRate, 3), "rate_11"},
        {field(FieldKind::CategoryRate, 4), "rate_12"},
        {field(FieldKind::PostRate), "rate_15"},
        {field(FieldKind::PrestigePercent), "prestige"},
        {field(FieldKind::RaisePercent), "raise"},
        // the deputies' rate is a line only while it is typed, as settings kept before it had a box
        {field(FieldKind::DeputiesRate), "rate_deputies", false},
    }};
    return keys;
}

// A value with blanks at either end is kept in quotes, which the file's own
// reading would otherwise drop: a school's name is matched exactly.
std::string quoted(const std::string& text) {
    const bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '"');
    return quote ? "\"" + text + "\"" : text;
}

std::string unquoted(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::optional<Field> unkeepable_field(const Form& form) {
    for (const RememberedKey& k : remembered_keys())
        if (form.text(box_of(k.field)).find_first_of("\r\n") != std::string::npos) return k.field;
    return std::nullopt;
}

void remember_form(const Form& form, Settings& settings) {
    for (const RememberedKey& k : remembered_keys()) {
        const std::string& text = form.text(box_of(k.field));
        if (text.empty() && !k.kept_empty)
            settings.erase(k.key);
        else
            settings.set(k.key, quoted(text));
    }
}

void fill_remembered(Form& form, const Settings& settings) {
    for (const RememberedKey& k : remembered_keys())
        if (const auto value = settings.value(k.key)) form.set_text(box_of(k.field), unquoted(*value));
}

void forget_remembered(Settings& settings) {
    for (const RememberedKey& k : remembered_keys()) settings.erase(k.key);
}

}  // namespace tariff
