#include "commands/rerate_command.h"

#include "commands/command_messages.h"
#include "commands/derived_files.h"
#include "commands/statement_rewrite.h"
#include "files/backup.h"
#include "files/data_folder.h"
#include "number_text/number_text.h"
#include "official_list/read_list.h"
#include "pay/teacher_block.h"
#include "statement/encoded_lines.h"
#include "statement/statement_reader.h"

namespace tariff {

namespace {

std::string done_text(const std::filesystem::path& file, const ReratedList& list, const ContinuedRun& run,
                      const std::filesystem::path& copy) {
    std::string text = "Список " + quoted_file(file) + " перераховано за розрядами форми: змінено вчителів — " +
                       std::to_string(list.changed) + " з " + std::to_string(list.teachers) +
                       ". Сума всіх зарплат тепер" + run.run.totals[salaries_total] +
                       ". Попередній вміст файлу збережено як " + quoted_file(copy) + ".";
    if (list.summaries > 0)
        text +=
            " Підсумок списку вилучено з файлу: його суми вже не відповідають списку. Запишіть підсумок ще раз, "
            "коли закінчите.";
    if (!list.kept.empty())
        text += " Блоки вчителів " + quoted_names(list.kept) +
                " не складаються знову з того, що в них показано (їх, мабуть, виправлено вручну), тож їх лишено "
                "як є: перевірте їх і виправте вручну.";
    return text;
}

}  // namespace

std::optional<ReratedList> rerated_bytes(std::string_view bytes, const RateScale& scale, std::string& error,
                                         bool* torn) {
    // one reading, a block at a time: a title starts the list again, so that
    // the list re-rated is the one after the last title, the bytes before it
    // kept as they stand
    ReratedList list;
    list.bytes.reserve(bytes.size());
    std::uint64_t from = 0;
    StatementReader reader(bytes);
    while (auto read = reader.next()) {
        const StatementBlock& block = *read;
        if (const auto* title = std::get_if<TitleBlock>(&block)) {
            from = title->place.offset + title->place.size;
            list = ReratedList{};
            list.bytes.reserve(bytes.size());
            list.bytes += bytes.substr(0, from);
            continue;
        }
        const BlockPlace place = std::visit([](const auto& b) { return b.place; }, block);
        list.bytes += bytes.substr(from, place.offset - from);
        from = place.offset + place.size;
        if (std::holds_alternative<SummaryBlock>(block)) {
            ++list.summaries;
            continue;
        }
        const ReadTeacher& teacher = std::get<ReadTeacher>(block);
        const std::string_view written = bytes.substr(place.offset, place.size);
        ++list.teachers;
        // the check that it was not edited by hand: composed at its own rates, line by line against its lines
        if (!compose_teacher_against(teacher.input, teacher.rate_scale_over(scale), reader.teacher_lines()).same) {
            list.kept.push_back(teacher.input.name);
            list.bytes += written;
            list.blocks.push_back(block_digest(written));
            add_as_written(teacher, list.totals);
            list.sheet += written_sheet_row(teacher, &list.sheet_shows);
            continue;
        }
        TeacherBlock rerated = compose_teacher(teacher.input, scale, std::move(list.totals));
        list.totals = rerated.totals;
        list.sheet += composed_sheet_row(rerated, teacher.input, &list.sheet_shows);
        if (rerated.out_of_range && !list.out_of_range) list.out_of_range = rerated.out_of_range;
        // encoded straight after the bytes before it; a line the code page
        // cannot write leaves the block out, as an empty encoding would
        const std::size_t at = list.bytes.size();
        if (!append_encoded_lines(rerated.lines, list.bytes)) list.bytes.resize(at);
        const std::string_view now = std::string_view(list.bytes).substr(at);
        if (now != written) ++list.changed;
        list.blocks.push_back(block_digest(now));
    }
    if (reader.error()) {
        error = reader.error()->message();
        if (torn) *torn = reader.error()->torn;
        return std::nullopt;
    }
    list.bytes += bytes.substr(from);
    return list;
}

std::optional<ContinuedRun> rerate_list(std::string_view school, const RateScale& scale, const CommandOutput& out) {
    const auto refuse = [&](const Message& m) {
        out.messenger.show(m);
        return std::nullopt;
    };
    if (school.empty()) return refuse({error_title, no_school_text});
    if (const auto refusal = school_files_message(school, out)) return refuse(*refusal);
    const std::filesystem::path file = tariffication_path(out.folder, school);
    std::error_code ec;
    // a link, even one that leads nowhere, is refused by the open below in its own words
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
        return refuse({error_title, "Список не перераховано: файл " + quoted_file(file) +
                                        " не знайдено. Перевірте назву школи й папку даних. Нічого не змінено."});
    // the sheet follows the statement: what stands where no sheet can go stops both
    if (auto refusal = sheet_place_refusal(spreadsheet_path(out.folder, school))) return refuse(*refusal);
    auto opened = open_locked(file, out.flush);
    if (auto* refusal = std::get_if<Message>(&opened)) return refuse(*refusal);
    LockedBytes& statement = std::get<LockedBytes>(opened);
    std::string error;
    bool torn = false;
    const auto list = rerated_bytes(statement.bytes, scale, error, &torn);
    if (!list && torn)
        return refuse({error_title, "Список не перераховано: файл " + quoted_file(file) +
                                        " обривається посеред запису (" + error +
                                        "), як лишає перерваний запис. Нічого не змінено: додайте вчителя чи "
                                        "запишіть підсумок — програма збереже неповний запис у копії й прибере його "
                                        "з файлу, — а тоді перерахуйте список."});
    if (!list)
        return refuse({error_title, "Список не перераховано: файл " + quoted_file(file) +
                                        " не такий, який могла записати ця програма (" + error +
                                        "). Нічого не змінено."});
    if (list->out_of_range) return refuse(out_of_range_message(*list->out_of_range, out.box_of));
    if (list->teachers == 0)
        return refuse({error_title, "Список не перераховано: у файлі " + quoted_file(file) +
                                        " немає вчителів після останнього заголовка. Нічого не змінено."});
    // the bytes re-rated hold no summary, so the blocks tell whether anything changes: a list
    // already at these rates keeps its file whole, its summary with it
    if (list->changed == 0)
        return refuse({notice_title, "Список " + quoted_file(file) +
                                         " уже складено за розрядами форми: жоден блок вчителя не змінився, тож "
                                         "файл не переписано." +
                                         (list->kept.empty() ? std::string()
                                                             : " Блоки вчителів " + quoted_names(list->kept) +
                                                                   " виправлено вручну, тож їх не перераховано.")});

    auto copy = keep_numbered_copy(file, statement.bytes, out.flush);
    if (auto* failure = std::get_if<WriteFailure>(&copy)) return refuse(rewrite_failed(file, *failure));
    const std::filesystem::path& kept = std::get<std::filesystem::path>(copy);
    bool stuck = false;
    if (auto failure = rewrite(*statement.file, list->bytes, statement.bytes, stuck)) {
        if (stuck) return refuse(stuck_message(file, *failure, kept));
        std::filesystem::remove(kept, ec);
        return refuse(rewrite_failed(file, *failure));
    }
    statement.file.reset();
    // the run and the spreadsheet's rows are those the compositions made: the
    // list as rewritten, not read again
    ContinuedRun run;
    run.run.totals = list->totals;
    run.run.file_named = true;
    run.run.blocks_of(file) = list->blocks;
    run.teachers = list->teachers;
    run.as_written = list->kept;
    run.kept_copy = kept;
    out.messenger.show({notice_title, done_text(file, *list, run, kept)});
    // the spreadsheet follows the statement; its own failure has its own message
    write_sheet(school, finished_sheet(list->sheet, list->sheet_shows), out);
    return run;
}

}  // namespace tariff
