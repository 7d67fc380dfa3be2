#include "form/toggles.h"

namespace tariff {

namespace {

constexpr Dependent administration[] = {
    {"Option1", Effect::Enable}, {"Option2", Effect::Enable}, {"Option3", Effect::Enable}, {"Option4", Effect::Enable},
    {"Option5", Effect::Enable}, {"Label5", Effect::Show},    {"Text9", Effect::Show},
};
constexpr Dependent club[] = {{"Label11", Effect::Show}, {"Text16", Effect::Show}, {"Check31", Effect::Show}};
constexpr Dependent sports[] = {{"Text17", Effect::Show}, {"Label12", Effect::Show}};
constexpr Dependent cabinet[] = {{"Text18", Effect::Show}, {"Label13", Effect::Show}};
constexpr Dependent additional[] = {{"Text19", Effect::Show}, {"Label14", Effect::Show}};
constexpr Dependent class_teacher[] = {{"Label41", Effect::Show}, {"Text118", Effect::Show}};
// the two titles exclude each other
constexpr Dependent senior[] = {{"Check36", Effect::Untick}};
constexpr Dependent methodist[] = {{"Check20", Effect::Untick}};
constexpr Dependent other_subject[] = {
    {"Text45", Effect::EnableColour},  {"Text104", Effect::EnableColour}, {"Text105", Effect::EnableColour},
    {"Text106", Effect::EnableColour}, {"Text107", Effect::EnableColour}, {"Text108", Effect::EnableColour},
    {"Text109", Effect::EnableColour},
};

constexpr Toggle table[] = {
    {"Check1", administration}, {"Check29", club},       {"Check30", sports},
    {"Check32", cabinet},       {"Check33", additional}, {"Check35", other_subject},
    {"Check34", class_teacher}, {"Check20", senior},     {"Check36", methodist},
};

}  // namespace

std::span<const Toggle> toggles() { return table; }

}  // namespace tariff
