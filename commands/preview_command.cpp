#include "commands/preview_command.h"

#include "commands/add_command.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"

namespace tariff {

TeacherPreview preview_teacher(const FormValues& values, const RunState& run, BoxOf box_of) {
    TeacherEntry entry = compose_teacher_entry(values, run, box_of);
    TeacherPreview preview{std::move(entry.messages), {}, std::move(entry.lines), {}};
    if (preview.lines.empty())
        preview.heading = "Нічого не буде дописано.";
    else
        preview.heading =
            "До файлу «" + path_to_utf8(tariffication_path({}, values.school)) + "» буде дописано ці рядки:";
    return preview;
}

}  // namespace tariff
