#include "commands/correct_command.h"

#include "commands/correct_sheet.h"
#include "commands/derived_files.h"
#include "commands/statement_rewrite.h"
#include "encoding/path_text.h"
#include "files/atomic_file.h"
#include "files/backup.h"
#include "files/locked_file.h"
#include "files/system_reason.h"
#include "official_list/read_list.h"

namespace tariff {

namespace {

std::string changed_text(const std::filesystem::path& file) {
    return "Файл " + quoted_file(file) +
           " змінився після того, як його прочитала команда «Вчителі списку…» (його, мабуть, змінило інше вікно "
           "чи інша програма), тож його не переписано і нічого не змінено. Виберіть «Правка → Вчителі списку…» "
           "ще раз і знову виберіть вчителя.";
}

// The spreadsheet's new bytes; none when there is no sheet or no row is
// known to be the teacher's (`unmatched`). A sheet that is not a regular file
// of its own (a FIFO, a hard link) has no rows to correct: it is made anew
// from the statement and renamed over, unlocked, as "Зберегти таблицю" does.
struct SheetChange {
    std::filesystem::path file;
    LockedBytes locked;
    std::optional<std::string> after;
    bool unmatched = false;
};

// What the lock refuses in the sheet's place that a whole-file write renames over.
bool renamed_over(const WriteFailure& failure) {
    for (const char* reason : {fifo_in_place, device_in_place, socket_in_place, hard_link_in_place})
        if (failure.reason == reason) return true;
    return false;
}

std::variant<SheetChange, Message> sheet_change(const ListedStatement& listed, std::size_t index,
                                                const std::optional<TeacherCorrection>& replacement,
                                                std::string_view statement_after, Flush flush) {
    const std::filesystem::path sheet = std::filesystem::path(listed.file).replace_extension(".csv");
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(sheet, ec))) return SheetChange{};
    if (auto refusal = sheet_place_refusal(sheet)) return *refusal;
    auto opened = LockedFile::open(sheet, IfMissing::Fail, flush);
    if (auto* failure = std::get_if<WriteFailure>(&opened)) {
        if (!renamed_over(*failure)) return rewrite_failed(sheet, *failure);
        SheetChange anew;
        anew.file = sheet;
        anew.after = stream_list(statement_after, {.sheet = true, .table = std::nullopt}).sheet;
        return anew;
    }
    SheetChange change;
    change.file = sheet;
    change.locked.file.emplace(std::move(std::get<LockedFile>(opened)));
    auto bytes = change.locked.file->read_from(0);
    if (auto* failure = std::get_if<WriteFailure>(&bytes)) return rewrite_failed(sheet, *failure);
    change.locked.bytes = std::move(std::get<std::string>(bytes));
    change.after = corrected_sheet(change.locked.bytes, index, listed.teachers.size(),
                                   replacement ? std::string_view(replacement->row) : std::string_view(),
                                   statement_after, replacement && replacement->row_shows_extras);
    change.unmatched = !change.after;
    return change;
}

std::string done_text(const ListedTeacher& teacher, bool replaced, const ListedStatement& listed,
                      const std::filesystem::path& copy, std::size_t dropped, bool sheet_unmatched) {
    std::string text = "Вчителя «" + teacher.name + "» " + (replaced ? "замінено у файлі " : "вилучено з файлу ") +
                       quoted_file(listed.file) + ". Попередній вміст файлу збережено як " + quoted_file(copy) + ".";
    if (dropped > 0)
        text +=
            " Підсумок, записаний після цього вчителя, вилучено з файлу: його суми вже не відповідають списку. "
            "Запишіть підсумок ще раз, коли закінчите.";
    if (sheet_unmatched)
        text +=
            " Таблицю поруч із файлом не змінено: у ній не по рядку на кожного вчителя списку, тож рядок цього "
            "вчителя не знайти. Щоб скласти її знову з файлу тарифікації, виберіть «Файл → Зберегти таблицю».";
    return text;
}

// The teachers whose sums the run takes as written, as the continue names them.
std::string as_written_text(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    std::string text = " Суми вчителів ";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "«" : ", «") + names[i] + "»";
    return text + " взято так, як їх записано: їхні блоки не складаються знову з того, що в них показано.";
}

}  // namespace

std::string corrected_bytes(std::string_view bytes, const BlockPlace& place, std::string_view replacement,
                            const std::vector<BlockPlace>& summaries, std::size_t& dropped) {
    std::string out(bytes.substr(0, place.offset));
    out += replacement;
    std::uint64_t from = place.offset + place.size;
    dropped = 0;
    for (const BlockPlace& s : summaries) {
        if (s.offset < from) continue;
        out += bytes.substr(from, s.offset - from);
        from = s.offset + s.size;
        ++dropped;
    }
    out += bytes.substr(from);
    return out;
}

std::optional<ContinuedRun> correct_teacher(const ListedStatement& listed, std::size_t index,
                                            const std::optional<TeacherCorrection>& replacement, const RateScale& scale,
                                            const CommandOutput& out) {
    const auto refuse = [&](const Message& m) {
        out.messenger.show(m);
        return std::nullopt;
    };
    std::error_code ec;
    if (!std::filesystem::exists(listed.file, ec)) return refuse({error_title, changed_text(listed.file)});
    auto opened = open_locked(listed.file, out.flush);
    if (auto* refusal = std::get_if<Message>(&opened)) return refuse(*refusal);
    LockedBytes& statement = std::get<LockedBytes>(opened);
    const std::string& bytes = statement.bytes;
    if (bytes.size() != listed.size || bytes_digest(bytes) != listed.digest)
        return refuse({error_title, changed_text(listed.file)});
    std::size_t dropped = 0;
    std::string after = corrected_bytes(bytes, listed.teachers.at(index).place,
                                        replacement ? replacement->block : std::string(), listed.summaries, dropped);
    auto sheet = sheet_change(listed, index, replacement, after, out.flush);
    if (auto* refusal = std::get_if<Message>(&sheet)) return refuse(*refusal);
    SheetChange& rows = std::get<SheetChange>(sheet);
    auto copy = keep_numbered_copy(listed.file, bytes, out.flush);
    if (auto* failure = std::get_if<WriteFailure>(&copy)) return refuse(rewrite_failed(listed.file, *failure));
    const std::filesystem::path& kept = std::get<std::filesystem::path>(copy);
    bool stuck = false;
    const auto give_up = [&](const std::filesystem::path& file, const WriteFailure& failure) {
        if (stuck) return refuse(stuck_message(file, failure, kept));
        std::filesystem::remove(kept, ec);
        return refuse(rewrite_failed(file, failure));
    };
    if (auto failure = rewrite(*statement.file, after, bytes, stuck)) return give_up(listed.file, *failure);
    if (rows.after) {
        const std::filesystem::path& sheet_file = rows.file;
        if (auto failure = rows.locked.file
                               ? rewrite(*rows.locked.file, *rows.after, rows.locked.bytes, stuck, listed.file)
                               : write_derived_file(sheet_file, *rows.after, listed.file)) {
            // both files or neither: the statement gets its bytes back
            bool back_stuck = false;
            if (rewrite(*statement.file, bytes, after, back_stuck) || back_stuck) stuck = true;
            return give_up(sheet_file, *failure);
        }
    }
    // the locks go before the list is read again: Windows keeps a locked file from other readers
    statement.file.reset();
    rows.locked.file.reset();
    // and the bytes written, so that the reading holds its own alone
    statement.bytes = std::string();
    after = std::string();
    rows.locked.bytes = std::string();
    rows.after.reset();
    auto run = continued_run(listed.file, scale);
    if (auto* refusal = std::get_if<Message>(&run)) return refuse(*refusal);
    out.messenger.show({notice_title, done_text(listed.teachers[index], replacement.has_value(), listed, kept, dropped,
                                                rows.unmatched) +
                                          as_written_text(std::get<ContinuedRun>(run).as_written)});
    std::get<ContinuedRun>(run).kept_copy = kept;
    return std::get<ContinuedRun>(std::move(run));
}

}  // namespace tariff
