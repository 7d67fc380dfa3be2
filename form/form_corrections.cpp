// The teachers of a list: read, one put on the form, its block replaced or removed.
#include "commands/add_command.h"
#include "commands/command_messages.h"
#include "commands/correct_command.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "form/form_commands.h"
#include "form/number_marks.h"
#include "form/status_line.h"
#include "form/teacher_binding.h"
#include "sheet/sheet_columns.h"

namespace tariff {

namespace {

constexpr const char* nothing_picked_text =
    "Вчителя не вибрано: спершу виберіть «Правка → Вчителі списку…», а в списку — вчителя, якого треба "
    "виправити. Нічого не змінено.";

}  // namespace

const ListedStatement* Commands::list_teachers() {
    picked_.reset();
    picked_block_.reset();
    const std::string school = form_.text("Text1");
    if (school.empty()) {
        out_.messenger.show({error_title, no_school_text});
        return nullptr;
    }
    if (const auto refusal = school_files_message(school, out_)) {
        out_.messenger.show(*refusal);
        return nullptr;
    }
    auto read = tariff::list_teachers(tariffication_path(out_.folder, school));
    if (auto* refusal = std::get_if<Message>(&read)) {
        listed_.reset();
        out_.messenger.show(*refusal);
        return nullptr;
    }
    listed_ = std::get<ListedStatement>(std::move(read));
    return &*listed_;
}

void Commands::pick(std::size_t number) {
    if (!listed_) {
        out_.messenger.show({error_title, nothing_picked_text});
        return;
    }
    if (number < 1 || number > listed_->teachers.size()) {
        out_.messenger.show({error_title, "Вчителя № " + std::to_string(number) + " у списку немає: їх там " +
                                              std::to_string(listed_->teachers.size()) + ". Нічого не змінено."});
        return;
    }
    // her block read again from its place, from the file as listed
    auto block = listed_block(*listed_, number);
    if (auto* refusal = std::get_if<Message>(&block)) {
        out_.messenger.show(*refusal);
        return;
    }
    picked_ = number - 1;
    picked_block_ = std::get<ReadTeacher>(std::move(block));
    const ReadTeacher& teacher = *picked_block_;
    kept_.keep(KeptForms::of(form_));
    fill_teacher(form_, teacher.input);
    watch_.clear();
    out_.messenger.show(picked_message(number, teacher, values().scale, out_.box_of));
    done("У форму внесено вчителя № " + std::to_string(number) + " «" + teacher.input.name + "» з файлу «" +
             file_name(listed_->file) + "»",
         first_filled_box(form_));
}

void Commands::replace_teacher() {
    if (!listed_ || !picked_) {
        out_.messenger.show({error_title, nothing_picked_text});
        return;
    }
    // composed with the rates the block shows; the form's own only where it shows none
    FormValues now = values();
    now.scale = picked_block_->rate_scale_over(now.scale);
    const TeacherEntry entry = compose_teacher_entry(now, run_, out_.box_of);
    if (entry.refused || !entry.writes_block()) {
        for (const Message& m : entry.messages) out_.messenger.show(m);
        return;
    }
    watch_.clear();
    if (!confirmed(slips(now, false))) return;
    KeptForm before = KeptForms::of(form_);
    const std::filesystem::path file = listed_->file;
    watch_.clear();
    if (!correct(TeacherCorrection{entry.bytes, sheet_row(entry, now.teacher), sheet_extras_of(now.teacher).any()})) {
        done(unchanged_status, "");
        return;
    }
    form_.reset();
    kept_.keep(before);
    done(with_copy(file_status(FileChange::Replaced, now.teacher.name, file_name(file), counter_.read(file)),
                   corrected_copy_),
         "Text2");
}

void Commands::remove_teacher() {
    if (!listed_ || !picked_) {
        out_.messenger.show({error_title, nothing_picked_text});
        return;
    }
    // cleared as after an add, so that the next teacher inherits nothing; a
    // removal made by mistake comes back with "Повернути введене"
    KeptForm before = KeptForms::of(form_);
    const std::filesystem::path file = listed_->file;
    const std::string teacher = listed_->teachers[*picked_].name;
    watch_.clear();
    if (!correct(std::nullopt)) {
        done(unchanged_status, "");
        return;
    }
    form_.reset();
    kept_.keep(before);
    done(with_copy(file_status(FileChange::Removed, teacher, file_name(file), counter_.read(file)), corrected_copy_),
         "Text2");
}

bool Commands::correct(const std::optional<TeacherCorrection>& replacement) {
    const auto continued = correct_teacher(*listed_, *picked_, replacement, values().scale, out_);
    if (!continued) return false;
    run_ = continued->run;
    corrected_copy_ = continued->kept_copy;
    // the blocks the take-back knows of may have moved in the file, and the
    // last teacher added may be the one corrected
    history_.forget();
    added_.clear();
    facts_.last_teacher.clear();
    facts_.school_file = path_to_utf8(listed_->file.filename());
    facts_.summary_pending = true;
    picked_.reset();
    picked_block_.reset();
    auto read = tariff::list_teachers(listed_->file);
    if (auto* again = std::get_if<ListedStatement>(&read))
        listed_ = std::move(*again);
    else
        listed_.reset();
    mirror_run();
    return true;
}

}  // namespace tariff
