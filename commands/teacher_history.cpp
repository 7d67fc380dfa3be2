#include "commands/teacher_history.h"

#include <algorithm>

#include "commands/command_messages.h"
#include "encoding/path_text.h"
#include "files/appended_block.h"

namespace tariff {

namespace {

constexpr const char* none_added_text =
    "Немає вчителя, якого можна скасувати: у цьому вікні ще не додано жодного вчителя.";
constexpr const char* all_taken_back_text =
    "Немає вчителя, якого можна скасувати: усіх вчителів, доданих у цьому вікні, уже скасовано.";
constexpr const char* continued_text =
    "Немає вчителя, якого можна скасувати: тарифікацію продовжено з файлу, а вчителя з файлу виправляють через "
    "«Правка → Вчителі списку…».";
constexpr const char* older_than_kept_text =
    "Немає вчителя, якого можна скасувати: скасувати можна лише 100 останніх вчителів, доданих у цьому вікні.";
constexpr const char* nothing_changed_text = " Файли і форму не змінено.";

std::string not_taken_back(const WrittenTeacher& t) { return "Вчителя «" + t.teacher + "» не скасовано: "; }

std::optional<Message> block_problem(const WrittenTeacher& t, const AppendedBlock& block) {
    const std::string file = "файл «" + path_to_utf8(block.file) + "»";
    switch (block_state(block)) {
        case BlockState::AsWritten: return std::nullopt;
        case BlockState::Missing:
            return Message{error_title, not_taken_back(t) + file + " не знайдено або його не вдалося прочитати." +
                                            nothing_changed_text};
        case BlockState::Changed:
            return Message{error_title,
                           not_taken_back(t) + file +
                               " змінився після того, як це вікно дописало до нього вчителя (до файлу дописала інша "
                               "програма чи інше вікно або тарифікацію утворено заново)." +
                               nothing_changed_text};
    }
    return std::nullopt;
}

Message cut_failure(const WrittenTeacher& t, const AppendedBlock& block, const WriteFailure& failure) {
    if (failure.busy) return write_failure_message(block.file, failure);
    return {error_title, not_taken_back(t) + write_failure_message(block.file, failure).text +
                             " Усуньте причину і скасуйте вчителя ще раз."};
}

}  // namespace

std::optional<TeacherInput> TeacherHistory::take_back(RunState& run, const CommandOutput& out) {
    Messenger& messenger = out.messenger;
    const Flush flush = out.flush;
    if (written_.empty()) {
        messenger.show({notice_title, continued_    ? continued_text
                                      : dropped_    ? older_than_kept_text
                                      : taken_back_ ? all_taken_back_text
                                                    : none_added_text});
        return std::nullopt;
    }
    const WrittenTeacher& last = written_.back();
    if (const auto problem = block_problem(last, last.statement)) {
        messenger.show(*problem);
        return std::nullopt;
    }
    if (const auto failure = take_back_block(last.statement, flush)) {
        messenger.show(cut_failure(last, last.statement, *failure));
        return std::nullopt;
    }

    run.totals = last.before.totals;
    run.file_named = last.before.file_named;
    if (std::vector<std::size_t>& blocks = run.blocks_of(last.statement.file); !blocks.empty()) blocks.pop_back();
    if (!last.before.knew_file) run.blocks.erase(last.statement.file.filename());
    taken_back_ = true;
    TeacherInput inputs = std::move(written_.back().inputs);
    written_.pop_back();
    return inputs;
}

}  // namespace tariff
