#include "form/form_commands.h"

#include <algorithm>
#include <array>

#include "commands/add_command.h"
#include "commands/continue_command.h"
#include "commands/create_command.h"
#include "commands/derived_files.h"
#include "commands/list_heading_settings.h"
#include "commands/rerate_command.h"
#include "commands/summary_command.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "form/form_entry.h"
#include "form/number_marks.h"
#include "form/rates_dialog.h"
#include "form/remembered_form.h"
#include "form/status_line.h"
#include "form/teacher_binding.h"
#include "settings/settings_file.h"
#include "teacher/field_words.h"

namespace tariff {

namespace {

// The hidden labels that mirror the run: the five totals, then the file flag.
constexpr std::array<std::string_view, 5> total_labels{"Label15", "Label16", "Label17", "Label18", "Label19"};
constexpr std::string_view file_flag_label = "Label20";
constexpr std::string_view file_flag_set = "!";

constexpr const char* no_settings_text =
    "Цей запуск не має файлу налаштувань (відтворення без --settings), тож запам'ятовувати й забувати нікуди.";

constexpr const char* nothing_kept_text =
    "Немає введеного, яке можна повернути: у цьому вікні форму ще не очищено і жодного вчителя не скасовано.";

// The school's file as the title names it, once a command wrote to it.
std::string written_file(const std::filesystem::path& folder, const std::string& school) {
    const std::filesystem::path file = tariffication_path(folder, school);
    std::error_code ec;
    return std::filesystem::exists(file, ec) ? path_to_utf8(file.filename()) : std::string();
}

}  // namespace

Commands::Commands(Form& form, std::filesystem::path folder, Messenger& messenger, Flush flush)
    : form_(form), watch_(messenger), out_{std::move(folder), watch_, &tariff::box_of, flush} {}

FormValues Commands::values() const { return form_values(form_); }

void Commands::set_run(const RunState& run) {
    run_ = run;
    mirror_run();
}

TeacherPreview Commands::preview() const {
    TeacherPreview preview = preview_teacher(values(), run_, out_.box_of);
    const FormValues now = values();
    std::vector<MisreadBox> found = misread_boxes(form_);
    for (Slip& s : slips(now, true)) found.push_back({out_.box_of(s.field), std::move(s.words)});
    for (const MisreadBox& m : found) preview.readings.push_back(misread_line(m));
    if (!rates_note_.empty() && strip_built_in()) preview.readings.push_back(rates_note_);
    return preview;
}

// A teacher picked to correct is no fault of her name, which keeps no mark:
// the add names her in its question.
std::vector<MisreadBox> Commands::marks() const {
    std::vector<MisreadBox> found = misread_boxes(form_);
    for (Slip& s : slips(values(), false)) found.push_back({out_.box_of(s.field), std::move(s.words)});
    return found;
}

std::vector<Slip> Commands::slips(const FormValues& values, bool adding) const {
    std::vector<Slip> found = slips_of(values.teacher, values.scale);
    const auto trimmed = [](std::string_view name) {
        const auto first = name.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view()
                                               : name.substr(first, name.find_last_not_of(' ') - first + 1);
    };
    if (adding && picked_ && listed_ && !trimmed(values.teacher.name).empty() &&
        trimmed(values.teacher.name) == trimmed(listed_->teachers[*picked_].name))
        found.insert(found.begin(), Slip{field(FieldKind::Name), picked_again_text});
    return found;
}

bool Commands::confirmed(const std::vector<Slip>& slips) {
    if (slips.empty()) return true;
    const Message question = slips_question(slips, out_.box_of);
    // under a replay the window prints the question, and its answer line, or «Так», answers it
    const Reply shown = watch_.ask(question);
    const Reply reply = questions_ ? questions_->reply().value_or(Reply::Yes) : shown;
    if (reply == Reply::Yes) return true;
    done(not_written_status, out_.box_of(slips.front().field));
    return false;
}

void Commands::done(std::string status, std::string_view focus) {
    status_ = std::move(status);
    if (const auto& count = counter_.last()) facts_.file_teachers = count->teachers;
    focus_ = watch_.named_box().value_or(std::string(focus));
    watch_.clear();
}

std::string Commands::with_copy(std::string status, const std::filesystem::path& copy) {
    if (copy.empty()) return status;
    facts_.backup_file = file_name(copy);
    return status + "; попередній список збережено як «" + file_name(copy) + "»";
}

std::string Commands::take_focus() {
    std::string focus = focus_.empty() ? watch_.named_box().value_or("") : focus_;
    focus_.clear();
    watch_.clear();
    return focus;
}

std::string Commands::file_name(const std::filesystem::path& file) const { return path_to_utf8(file.filename()); }

AfterCommand Commands::click(std::string_view button) {
    struct Button {
        std::string_view name;
        AfterCommand (Commands::*run)();
    };
    static constexpr Button buttons[] = {
        {"Command1", &Commands::create_new},
        {"Command2", &Commands::add},
        {"Command3", &Commands::summary},
    };
    const auto found = std::ranges::find(buttons, button, &Button::name);
    const AfterCommand after = found == std::end(buttons) ? AfterCommand::Continue : (this->*found->run)();
    mirror_run();
    return after;
}

AfterCommand Commands::create_new() {
    watch_.clear();
    const std::string school = form_.text("Text1");
    auto copy = create_new_tariffication(school, run_, out_);
    if (watch_.error_shown()) {
        done(not_created_status, school.empty() ? "Text1" : "Text2");
    } else {
        const std::filesystem::path file = tariffication_path(out_.folder, school);
        std::string status = file_status(FileChange::Created, {}, file_name(file), counter_.started(file));
        done(with_copy(std::move(status), copy.value_or(std::filesystem::path())), "Text2");
    }
    if (copy) kept_copy_ = std::move(copy);
    if (auto file = written_file(out_.folder, form_.text("Text1")); !file.empty()) {
        facts_.school_file = std::move(file);
        facts_.summary_pending = true;
    }
    return AfterCommand::Continue;
}

AfterCommand Commands::summary() {
    mirror_run();
    return write_summary(form_.text("Text1"), run_, values().scale, out_, list_heading()) ? AfterCommand::EndProgram
                                                                                          : AfterCommand::Continue;
}

AfterCommand Commands::add() {
    KeptForm before = KeptForms::of(form_);
    const std::string school = form_.text("Text1");
    watch_.clear();
    const FormValues now = values();
    if (const std::vector<Slip> found = slips(now, true); !found.empty()) {
        // asked only of a form the add would write: a refused one gets its own message
        const TeacherEntry entry = compose_teacher_entry(now, run_, out_.box_of);
        if (!entry.refused && entry.writes_block() && !confirmed(found)) return AfterCommand::Continue;
    }
    AddOutcome added = add_teacher(now, run_, out_, &uncertain_);
    if (added.reset_form) {
        form_.reset();
        kept_.keep(before);
    }
    if (!added.written) {
        done(added.reset_form ? no_name_status : not_added_status, added.reset_form ? "Text2" : "");
        return AfterCommand::Continue;
    }
    const AppendedBlock& block = added.written->statement;
    done(file_status(school.empty() ? FileChange::AddedWithoutSchool : FileChange::Added, added.written->teacher,
                     file_name(block.file), counter_.after_append(block)),
         "Text2");
    facts_.school_file = written_file(out_.folder, school);
    facts_.last_teacher = added.written->teacher;
    ++facts_.teachers_added;
    facts_.summary_pending = true;
    history_.add(std::move(*added.written));
    added_.push_back(std::move(before));
    if (added_.size() > history_.size()) added_.pop_front();
    return AfterCommand::Continue;
}

void Commands::take_back() {
    watch_.clear();
    const std::filesystem::path file = history_.last_file();
    const auto inputs = history_.take_back(run_, out_);
    if (!inputs) done(unchanged_status, "");
    if (inputs) {
        // the teacher comes back on the form, so the copy its add kept goes
        kept_.forget_last(*inputs);
        kept_.keep(KeptForms::of(form_));
        if (!added_.empty()) {
            KeptForms::put_back(form_, added_.back());
            added_.pop_back();
        }
        --facts_.teachers_added;
        facts_.last_teacher = history_.last_teacher();
        done(file_status(FileChange::TakenBack, inputs->name, file_name(file), counter_.read(file)),
             first_filled_box(form_));
    }
    mirror_run();
}

void Commands::restore_form() {
    watch_.clear();
    std::optional<KeptForm> last = kept_.take_last();
    if (!last) {
        out_.messenger.show({notice_title, nothing_kept_text});
        done(nothing_restored_status, "");
        return;
    }
    kept_.keep_oldest(KeptForms::of(form_));
    KeptForms::put_back(form_, *last);
    done(restored_status, first_filled_box(form_));
}

void Commands::continue_list() {
    const FormValues now = values();
    watch_.clear();
    const auto continued = tariff::continue_list(now.school, now.scale, run_, out_);
    if (!continued) done(unchanged_status, "");
    if (continued) {
        const std::filesystem::path file = tariffication_path(out_.folder, now.school);
        done(file_status(FileChange::Continued, {}, file_name(file), counter_.read(file)), "");
        // the teachers of earlier windows are corrected through the list, not taken back
        history_.forget();
        added_.clear();
        facts_.school_file = path_to_utf8(tariffication_path(out_.folder, now.school).filename());
        facts_.summary_pending = continued->teachers > 0;
        if (continued->scale) fill_rate_scale(form_, *continued->scale);
    }
    mirror_run();
}

void Commands::use_settings(std::filesystem::path file) {
    settings_file_ = std::move(file);
    if (settings_file_.empty()) return;
    fill_remembered(form_, read_settings(settings_file_).settings);
    // the rate strip names the grades its boxes were filled with
    if (const RateGrades grades = rate_grades(); grades != default_rate_grades)
        form_.set_text("Label8", rate_strip_caption(grades));
}

void Commands::remember() {
    if (settings_file_.empty()) {
        out_.messenger.show({notice_title, no_settings_text});
        return;
    }
    if (const auto field = unkeepable_field(form_)) {
        out_.messenger.show({error_title, "Поле «" + field_words(*field) + "» (" + std::string(tariff::box_of(*field)) +
                                              ") містить перехід на новий рядок, тож його не запам'ятати. "
                                              "Приберіть його і запам'ятайте ще раз."});
        return;
    }
    SettingsRead read = read_settings(settings_file_);
    remember_form(form_, read.settings);
    if (const auto failure = write_settings(settings_file_, read.settings)) {
        out_.messenger.show({error_title, *failure + " Нічого не запам'ятовано."});
        return;
    }
    out_.messenger.show({notice_title, "Назву школи, розряди, відсоток доплати й підвищення запам'ятовано у файлі «" +
                                           path_to_utf8(settings_file_) + "»: з них почнеться кожне нове вікно."});
}

void Commands::forget() {
    if (settings_file_.empty()) {
        out_.messenger.show({notice_title, no_settings_text});
        return;
    }
    SettingsRead read = read_settings(settings_file_);
    forget_remembered(read.settings);
    if (const auto failure = write_settings(settings_file_, read.settings)) {
        out_.messenger.show({error_title, *failure + " Нічого не забуто."});
        return;
    }
    out_.messenger.show({notice_title,
                         "Запам'ятовані назву школи, розряди, відсоток доплати й підвищення забуто: нове вікно "
                         "почнеться з назви й розрядів, що стоять у програмі від початку."});
}

ListHeading Commands::list_heading() const {
    // the damaged lines were told when the window opened
    ListHeading kept =
        settings_file_.empty() ? ListHeading{} : tariff::list_heading(read_settings(settings_file_).settings);
    if (!answered_heading_) return kept;
    ListHeading answered = *answered_heading_;
    answered.grades = kept.grades;  // the grid's, chosen since or not
    return answered;
}

std::vector<std::filesystem::path> Commands::write_list(const ListHeading& heading) {
    return save_list_files(form_.text("Text1"), heading, out_);
}

void Commands::save_sheet() {
    const std::string school = form_.text("Text1");
    const bool saved = save_statement_sheet(school, out_);
    const std::filesystem::path sheet = spreadsheet_path(out_.folder, school);
    done(saved ? sheet_saved_status(file_name(sheet), path_to_utf8(out_.folder)) : sheet_not_saved_status, "");
}

void Commands::rerate() {
    watch_.clear();
    const auto continued = rerate_list(form_.text("Text1"), values().scale, out_);
    if (!continued) {
        done(unchanged_status, "");
        return;
    }
    const std::filesystem::path file = tariffication_path(out_.folder, form_.text("Text1"));
    done(with_copy(file_status(FileChange::Rerated, {}, file_name(file), counter_.read(file)), continued->kept_copy),
         "");
    run_ = continued->run;
    // every block after the title may have moved in the file
    history_.forget();
    added_.clear();
    listed_.reset();
    picked_.reset();
    picked_block_.reset();
    facts_.school_file = path_to_utf8(tariffication_path(out_.folder, form_.text("Text1")).filename());
    facts_.summary_pending = true;
    mirror_run();
}

void Commands::mirror_run() {
    for (std::size_t i = 0; i < total_labels.size(); ++i) form_.set_text(total_labels[i], run_.totals[i]);
    form_.set_text(file_flag_label, std::string(run_.file_named ? file_flag_set : ""));
}

}  // namespace tariff
