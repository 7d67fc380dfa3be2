#include "commands/teacher_history.h"

#include <algorithm>

#include "commands/command_messages.h"
#include "statement/appended_block.h"
#include "statement/data_folder.h"

namespace tariff {

namespace {

constexpr const char* none_added_text =
    "Немає вчителя, якого можна скасувати: у цьому вікні ще не додано жодного вчителя.";
constexpr const char* all_taken_back_text =
    "Немає вчителя, якого можна скасувати: усіх вчителів, доданих у цьому вікні, уже скасовано.";
constexpr const char* older_than_kept_text =
    "Немає вчителя, якого можна скасувати: скасувати можна лише 100 останніх вчителів, доданих у цьому вікні.";
constexpr const char* nothing_changed_text = " Файли і форму не змінено.";

// Inputs that hold the same texts, ticks and choices; looks follow from the ticks.
bool same_values(const std::vector<ControlState>& a, const std::vector<ControlState>& b) {
    return std::ranges::equal(
        a, b, [](const ControlState& x, const ControlState& y) { return x.text == y.text && x.checked == y.checked; });
}

const std::vector<ControlState>& blank_inputs() {
    static const std::vector<ControlState> blank = Form().teacher_inputs();
    return blank;
}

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
    return {error_title, not_taken_back(t) + write_failure_message(block.file, failure).text +
                             " Усуньте причину і скасуйте вчителя ще раз."};
}

}  // namespace

void TeacherHistory::take_back(Form& form, Messenger& messenger, Flush flush) {
    if (written_.empty()) {
        messenger.show({notice_title, dropped_      ? older_than_kept_text
                                      : taken_back_ ? all_taken_back_text
                                                    : none_added_text});
        return;
    }
    const WrittenTeacher& last = written_.back();
    const std::vector<ControlState> inputs_now = form.teacher_inputs();
    if (!same_values(inputs_now, blank_inputs()) && !(refilled_ && same_values(inputs_now, *refilled_))) {
        messenger.show({error_title, not_taken_back(last) +
                                         "у формі вже введено дані іншого вчителя, і вони б загубилися. Додайте його "
                                         "в тарифікацію або зітріть введене, тоді скасуйте ще раз."});
        return;
    }
    for (const AppendedBlock* block : {&last.statement, &last.spreadsheet})
        if (const auto problem = block_problem(last, *block)) {
            messenger.show(*problem);
            return;
        }

    if (const auto failure = take_back_block(last.spreadsheet, flush)) {
        messenger.show(cut_failure(last, last.spreadsheet, *failure));
        return;
    }
    if (const auto failure = take_back_block(last.statement, flush)) {
        // the row goes back, so the two files still agree
        Message m = cut_failure(last, last.statement, *failure);
        if (const auto lost = append_to_file(last.spreadsheet.file, last.spreadsheet.bytes, flush))
            m.text += " Рядок вчителя у файлі «" + path_to_utf8(last.spreadsheet.file) +
                      "» уже прибрано, а повернути його не вдалося: " + lost->reason + ".";
        messenger.show(m);
        return;
    }

    form.fill_teacher(last.inputs);
    for (std::size_t i = 0; i < running_totals.size(); ++i) form.set_text(running_totals[i], last.totals_before[i]);
    form.set_text(file_flag, last.file_flag_before);
    refilled_ = last.inputs;
    taken_back_ = true;
    written_.pop_back();
}

}  // namespace tariff
