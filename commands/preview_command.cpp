#include "commands/preview_command.h"

#include "commands/add_command.h"
#include "commands/command_messages.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"

namespace tariff {

TeacherPreview preview_teacher(const FormValues& values, const RunState& run, BoxOf box_of) {
    TeacherEntry entry = compose_teacher_entry(values, run, box_of);
    // a form without a teacher yet is no error: it waits for the name the block starts with
    if (values.teacher.name.empty()) {
        std::erase_if(entry.messages, [](const Message& m) { return m.text == no_teacher_text; });
        entry.messages.push_back({notice_title, "Впишіть ПІП вчителя (" + std::string(box_of(field(FieldKind::Name))) +
                                                    "): з нього починається блок, і тоді тут стануть рядки, які "
                                                    "допише «Додати в тарифікацію»."});
    }
    TeacherPreview preview{std::move(entry.messages), {}, std::move(entry.lines), {}};
    if (preview.lines.empty())
        preview.heading = "Нічого не буде дописано.";
    else
        preview.heading =
            "До файлу «" + path_to_utf8(tariffication_path({}, values.school)) + "» буде дописано ці рядки:";
    return preview;
}

}  // namespace tariff
