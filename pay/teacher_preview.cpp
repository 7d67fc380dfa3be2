#include "pay/teacher_preview.h"

#include "pay/teacher_entry.h"
#include "statement/data_folder.h"

namespace tariff {

TeacherPreview preview_teacher(const Form& form) {
    TeacherEntry entry = compose_teacher_entry(form);
    TeacherPreview preview{std::move(entry.messages), {}, std::move(entry.lines)};
    if (preview.lines.empty())
        preview.heading = "Нічого не буде дописано.";
    else
        preview.heading = "До файлу «" + path_to_utf8(tariffication_path({}, form.text("Text1"))) +
                          "» буде дописано ці рядки, а до «" + path_to_utf8(spreadsheet_path({}, form.text("Text1"))) +
                          "» — рядок таблиці:";
    return preview;
}

}  // namespace tariff
