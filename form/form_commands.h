#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/command_output.h"
#include "commands/correct_command.h"
#include "commands/dialog_answer.h"
#include "commands/list_teachers.h"
#include "commands/messages.h"
#include "commands/preview_command.h"
#include "commands/run_state.h"
#include "commands/slips.h"
#include "commands/statement_count.h"
#include "commands/teacher_history.h"
#include "files/file_output.h"
#include "form/form.h"
#include "form/kept_forms.h"
#include "form/message_watch.h"
#include "form/number_marks.h"
#include "form/window_title.h"
#include "official_list/list_teacher.h"
#include "teacher/tariff_grid.h"

namespace tariff {

enum class AfterCommand { Continue, EndProgram };

// The three buttons of the form and the commands they run, and the taking
// back of the teachers they added: each reads the form's typed values once,
// runs its command and puts what the command returns back on the form.
class Commands {
public:
    Commands(Form& form, std::filesystem::path folder, Messenger& messenger, Flush flush = Flush::ToDisk);

    // A click on Command1, Command2 or Command3; another name runs nothing.
    AfterCommand click(std::string_view button);
    // "Скасувати останнього вчителя": the form it replaces is kept.
    void take_back();
    // "Повернути введене": the form as it was before its last reset, or
    // before a take-back filled it; the form it replaces is kept under the
    // others, so that no teacher is lost.
    void restore_form();
    // "Перевірка зошитів за годинами уроків": each ticked subject's empty
    // checking boxes take the hours of its lessons at the same stage.
    void checking_from_lessons();
    // "Зберегти таблицю": the spreadsheet written from the statement.
    void save_sheet();
    // "Запам'ятати школу й розряди" and "Забути збережене", in the settings file.
    void remember();
    void forget();
    // "Продовжити тарифікацію": the run of the school's list in the file, as if
    // this window had added its teachers.
    void continue_list();
    // The operator's settings file, which "Запам'ятати школу й розряди" writes;
    // the form takes what it holds. Empty: nothing is kept between windows.
    void use_settings(std::filesystem::path file);
    const std::filesystem::path& settings_file() const { return settings_file_; }
    // "Вчителі списку…": the teachers of the school's statement, read anew;
    // nullptr when it cannot be read, which a message has said.
    const ListedStatement* list_teachers();
    // The Nth teacher of the list (from 1) on the form, to correct; the form
    // it replaces is kept for "Повернути введене".
    void pick(std::size_t number);
    // "Замінити вчителя" and "Вилучити вчителя": the picked teacher's block
    // rewritten as the form composes it now, or removed.
    void replace_teacher();
    void remove_teacher();
    // "Перерахувати список за розрядами форми": every teacher of the list
    // composed again with the rate strip as it stands.
    void rerate();
    // "Файл → Розряди за тарифною сіткою…": the dialog answered, the rate
    // boxes filled from the grid; `today` as the form writes dates, dd.mm.yyyy.
    void choose_rates(DialogAnswerer& answerer, const std::string& today);
    // At the window's start, `today` as the form writes dates: where the rate
    // strip still holds the built-in rates while the grid gives others for
    // today, the status line and the preview say so until a command runs.
    void note_rates(const std::string& today);
    // The first grade's salaries by date, the settings' lines over the built-in ones.
    std::vector<FirstRankFrom> first_rank_table() const;
    // The grades of Text110 to Text115 as the settings keep them.
    RateGrades rate_grades() const;
    // The list's heading: the one answered in this window, else the one the
    // settings file keeps; blank lines to sign without either.
    ListHeading list_heading() const;
    // The heading answered for "Тарифікаційний список…", as the settings keep
    // it: it stands for the rest of the window whether or not they could be written.
    void keep_heading(ListHeading heading) { answered_heading_ = std::move(heading); }
    // "Файл → Тарифікаційний список…" under the heading: the files written.
    std::vector<std::filesystem::path> write_list(const ListHeading& heading);

    const std::filesystem::path& folder() const { return out_.folder; }
    // Where the next command writes: "Файл → Папка даних…" chooses it anew.
    void set_folder(std::filesystem::path folder) { out_.folder = std::move(folder); }
    // What the commands so far did, for the window's title.
    const TitleFacts& title_facts() const { return facts_; }
    // Where the last create-new kept the list it started anew.
    const std::optional<std::filesystem::path>& kept_copy() const { return kept_copy_; }
    const RunState& run() const { return run_; }
    // Puts the run in another state, the hidden labels with it.
    void set_run(const RunState& run);
    FormValues values() const;
    // What "Додати в тарифікацію" would do now.
    TeacherPreview preview() const;
    // The boxes the window marks, in the focus order: the numbers not read
    // whole, then what an add would ask about in a box's text (`Slip`), each in words.
    std::vector<MisreadBox> marks() const;
    // Under a replay its answer lines answer the questions; nullptr: a person in the window does.
    void answer_questions_with(DialogAnswerer* answers) { questions_ = answers; }
    BoxOf box_of() const { return out_.box_of; }
    // What the last command did, in words for the line under the form.
    const std::string& status() const { return status_; }
    // What a command of the window's own did, said the same way.
    void tell(std::string status) { status_ = std::move(status); }
    // Where the keyboard goes after the command just run, asked once: the box
    // a message named, else the command's own; empty: it stays where it was.
    std::string take_focus();

private:
    // The commands of the three buttons.
    AfterCommand create_new();
    AfterCommand add();
    AfterCommand summary();
    // The hidden labels show the run as it stands.
    void mirror_run();
    // What the form would pay in silence although the operator likely meant
    // otherwise; an add also names a teacher picked to correct, added again.
    std::vector<Slip> slips(const FormValues& values, bool adding) const;
    // Asked once, before the form is written; «Ні» ends the command with
    // nothing written and the focus on the first box named.
    bool confirmed(const std::vector<Slip>& slips);
    // The rate boxes Text110 to Text115 hold the rates the form opens with.
    bool strip_built_in() const;
    // The picked teacher's block replaced (or removed when none) in the listed file.
    bool correct(const std::optional<TeacherCorrection>& replacement);

    // A command's status and focus; a box a message named takes the focus.
    void done(std::string status, std::string_view focus);
    // The copy a command kept of the file, named in the title and after the status.
    std::string with_copy(std::string status, const std::filesystem::path& copy);
    std::string file_name(const std::filesystem::path& file) const;

    Form& form_;
    MessageWatch watch_;  // the commands' messages pass it on their way to the window
    CommandOutput out_;
    RunState run_;
    TeacherHistory history_;
    std::deque<KeptForm> added_;  // each teacher of the history as the add found its form
    KeptForms kept_;
    TitleFacts facts_;
    std::optional<AppendedBlock> uncertain_;  // a block a failed cut-back may have left in its file
    std::optional<std::filesystem::path> kept_copy_;
    std::filesystem::path corrected_copy_;  // the copy the last replace or remove kept
    std::filesystem::path settings_file_;
    std::optional<ListHeading> answered_heading_;
    std::optional<ListedStatement> listed_;    // the list as "Вчителі списку…" last read it
    std::optional<std::size_t> picked_;        // the index of the teacher on the form for correcting
    std::optional<ReadTeacher> picked_block_;  // her block, read again from its place when picked
    StatementCounter counter_;
    DialogAnswerer* questions_ = nullptr;
    std::string rates_note_;  // the grid's rates for today differ from the built-in ones
    std::string status_;
    std::string focus_;
};

}  // namespace tariff
