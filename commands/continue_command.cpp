#include "commands/continue_command.h"

#include "commands/command_messages.h"
#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "files/read_file.h"
#include "number_text/number_text.h"
#include "pay/teacher_block.h"
#include "statement/encoded_lines.h"
#include "statement/statement_reader.h"

namespace tariff {

namespace {

// The lesson hours of a block read as written, in the order the add sums them.
void add_written_hours(const TeacherInput& t, TotalTexts& totals) {
    auto add_stages = [&](const StageTexts& hours) {
        for (std::size_t s = 0; s < 3; ++s) add_to_total(totals[first_lessons_total + s], text_to_num(hours[s]));
    };
    for (const SubjectInput& subject : t.subjects)
        if (subject.ticked) add_stages(subject.hours);
    if (t.other.ticked) add_stages(t.other.hours);
    if (t.primary_classes) add_to_total(totals[first_lessons_total], text_to_num(t.primary_hours));
}

std::string_view bytes_at(std::string_view file, const BlockPlace& place) {
    if (place.offset > file.size()) return {};
    return file.substr(place.offset, place.size);
}

// Adds one teacher to the run: the exact amounts where its block composes
// again to the lines the reader decoded; false where it had to be read as
// written.
bool add_teacher_block(const StatementReader& reader, const ReadTeacher& block, const RateScale& scale,
                       TotalTexts& totals) {
    ComposedAgain again =
        compose_teacher_against(block.input, block.rate_scale_over(scale), reader.teacher_lines(), totals);
    if (again.same) {
        totals = std::move(again.block.totals);
        return true;
    }
    add_as_written(block, totals);
    return false;
}

}  // namespace

std::variant<ContinuedRun, StatementError> run_of_statement(std::string_view bytes,
                                                            const std::filesystem::path& statement,
                                                            const RateScale& scale) {
    ContinuedRun result;
    StatementReader reader(bytes);
    while (auto block = reader.next()) {
        if (std::holds_alternative<TitleBlock>(*block)) {
            result = ContinuedRun{};
        } else if (const auto* teacher = std::get_if<ReadTeacher>(&*block)) {
            ++result.teachers;
            if (!add_teacher_block(reader, *teacher, scale, result.run.totals))
                result.as_written.push_back(teacher->input.name);
            result.run.blocks_of(statement).push_back(block_digest(bytes_at(bytes, teacher->place)));
            result.names.push_back(teacher->input.name);
            result.rates.add(*teacher);
        }
        result.run.file_named = true;
    }
    if (const auto& error = reader.error()) return *error;
    // known to the run even when it holds no teacher yet
    result.run.blocks_of(statement);
    return result;
}

std::vector<std::size_t> standing_blocks(std::string_view bytes) {
    std::vector<std::size_t> blocks;
    StatementReader reader(bytes);
    while (auto block = reader.next()) {
        if (std::holds_alternative<TitleBlock>(*block))
            blocks.clear();
        else if (const auto* teacher = std::get_if<ReadTeacher>(&*block))
            blocks.push_back(block_digest(bytes_at(bytes, teacher->place)));
    }
    if (reader.error()) return {};
    return blocks;
}

void add_as_written(const ReadTeacher& block, TotalTexts& totals) {
    add_to_total(totals[rates_total], text_to_num(block.figures.working_rate()));
    add_written_hours(block.input, totals);
    add_to_total(totals[salaries_total], text_to_num(block.figures.total_accrued));
}

std::variant<ContinuedRun, Message> continued_run(const std::filesystem::path& statement, const RateScale& scale) {
    const auto read = read_regular_file(statement, statement_limit);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        if (failure->missing)
            return Message{error_title, "Файл «" + path_to_utf8(statement) +
                                            "» не знайдено або його не вдалося прочитати, тож продовжувати нічого. "
                                            "Перевірте назву школи й папку даних."};
        return Message{error_title, "Не вдалося прочитати файл «" + path_to_utf8(statement) + "»: " + failure->reason +
                                        ", тож тарифікацію не продовжено. Нічого не змінено."};
    }
    auto run = run_of_statement(std::get<std::string>(read), statement, scale);
    if (const auto* error = std::get_if<StatementError>(&run))
        return Message{error_title, "Тарифікацію «" + path_to_utf8(statement.filename()) +
                                        "» не продовжено: це не файл, який могла записати ця програма (" +
                                        error->message() + "). Нічого не змінено."};
    return std::get<ContinuedRun>(std::move(run));
}

namespace {

// The form takes the rates the list was composed with, where they differ
// from its own, so that the next teacher is paid as the ones before; a list
// of several rate scales leaves the form's as they are.
std::optional<Message> list_rates_message(ContinuedRun& continued, const RateScale& scale,
                                          const std::filesystem::path& file, BoxOf box_of) {
    if (continued.teachers == 0) return std::nullopt;
    const std::string name = "«" + path_to_utf8(file.filename()) + "»";
    if (const auto& others = continued.rates.other_scales(); !others.empty())
        return Message{notice_title,
                       "Розряди форми лишено, як були: блоки тарифікації " + name +
                           " складено за різними розрядами (від розрядів першого вчителя відрізняються блоки " +
                           quoted_names(others) +
                           "). Щоб усі вчителі стали за одними розрядами, виберіть «Правка → Перерахувати список за "
                           "розрядами форми»."};
    const std::vector<std::size_t> boxes = continued.rates.differences(scale);
    if (boxes.empty()) return std::nullopt;
    continued.scale = continued.rates.over(scale);
    std::string text = "Розряди форми взято з тарифікації " + name +
                       ", щоб нових вчителів оплатити так, як і записаних: " +
                       rate_differences_text(continued.rates, scale, boxes, box_of) + ".";
    if (const std::vector<std::string> unshown = unshown_categories(continued.rates); !unshown.empty())
        text += " Ставок категорій " + quoted_names(unshown) + " список не показує, тож їх лишено, як на формі.";
    return Message{notice_title, std::move(text)};
}

}  // namespace

std::optional<ContinuedRun> continue_list(std::string_view school, const RateScale& scale, RunState& run,
                                          const CommandOutput& out) {
    if (school.empty()) {
        out.messenger.show({error_title, no_school_text});
        return std::nullopt;
    }
    if (const auto refusal = school_files_message(school, out)) {
        out.messenger.show(*refusal);
        return std::nullopt;
    }
    auto read = continued_run(tariffication_path(out.folder, school), scale);
    if (const auto* refusal = std::get_if<Message>(&read)) {
        out.messenger.show(*refusal);
        return std::nullopt;
    }
    ContinuedRun& continued = std::get<ContinuedRun>(read);
    run = continued.run;
    if (!continued.as_written.empty()) {
        out.messenger.show({notice_title, "Суми продовжено. Блоки вчителів " + quoted_names(continued.as_written) +
                                              " не складаються знову з того, що в них показано (їх, мабуть, "
                                              "виправлено вручну), тож їхні суми взято так, як їх записано."});
    }
    if (auto rates = list_rates_message(continued, scale, tariffication_path(out.folder, school), out.box_of))
        out.messenger.show(*rates);
    return continued;
}

}  // namespace tariff
