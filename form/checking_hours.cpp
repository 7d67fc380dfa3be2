// "Правка → Перевірка зошитів за годинами уроків": the checking boxes of the
// ticked subjects filled from their lessons, where the operator left them empty.
#include "form/form_commands.h"
#include "form/lesson_grid.h"
#include "number_text/number_text.h"
#include "teacher/field_words.h"
#include "teacher/subjects.h"

namespace tariff {

void Commands::checking_from_lessons() {
    std::string filled;
    for (std::size_t i = 0; i < lesson_rows().size(); ++i) {
        const LessonRow& row = lesson_rows()[i];
        if (!row.has_checking() || !form_.ticked(row.check)) continue;
        for (std::size_t stage = 0; stage < 3; ++stage) {
            const std::string& hours = form_.text(row.stage_boxes[stage]);
            // a checking box typed keeps its hours: a class may check fewer notebooks than it has lessons
            if (text_to_num(hours) == 0 || !form_.text(row.checking_boxes[stage]).empty()) continue;
            form_.set_text(row.checking_boxes[stage], hours);
            filled += (filled.empty() ? "" : ", ") + std::string(subjects[i].caption) + " " +
                      std::string(stage_names[stage]) + " — " + hours;
        }
    }
    done(filled.empty() ? "Перевірку зошитів не змінено: немає позначеного предмета з годинами уроків і порожньою "
                          "перевіркою зошитів."
                        : "Перевірку зошитів вписано за годинами уроків: " + filled + ".",
         "");
}

}  // namespace tariff
