#include "commands/correct_command.h"

#include "commands/command_messages.h"
#include "commands/correct_sheet.h"
#include "encoding/path_text.h"
#include "files/atomic_file.h"
#include "files/backup.h"
#include "files/locked_file.h"
#include "files/read_file.h"

namespace tariff {

namespace {

std::string quoted_file(const std::filesystem::path& file) { return "«" + path_to_utf8(file.filename()) + "»"; }

std::string changed_text(const std::filesystem::path& file) {
    return "Файл " + quoted_file(file) +
           " змінився після того, як його прочитала команда «Вчителі списку…» (його, мабуть, змінило інше вікно "
           "чи інша програма), тож його не переписано і нічого не змінено. Виберіть «Правка → Вчителі списку…» "
           "ще раз і знову виберіть вчителя.";
}

Message failed(const std::filesystem::path& file, const WriteFailure& failure) {
    if (failure.busy) return {error_title, lock_held_text(path_to_utf8(file.filename()))};
    return {error_title,
            "Не вдалося переписати файл " + quoted_file(file) + ": " + failure.reason + ". Нічого не змінено."};
}

bool holds(const std::filesystem::path& file, std::string_view bytes) {
    const auto read = read_regular_file(file, statement_limit);
    const auto* now = std::get_if<std::string>(&read);
    return now && *now == bytes;
}

#ifdef _WIN32
// The bytes of the file in place of what it holds, through the lock's own
// handle: Windows keeps a file open under a lock from being renamed over.
std::optional<WriteFailure> write_in_place(LockedFile& locked, std::string_view bytes) {
    auto failure = locked.cut(0);
    if (!failure) failure = locked.append(bytes);
    if (!failure) failure = locked.sync();
    return failure;
}
#endif

// Writes the file anew, the numbered copy of its old bytes standing by. The
// new bytes may stand in its place although the write failed (the folder's
// flush comes after the rename): then the old bytes are put back, and
// `stuck` tells when even that failed.
std::optional<WriteFailure> rewrite(LockedFile& locked, std::string_view bytes, std::string_view old, bool& stuck) {
    const std::filesystem::path& file = locked.file();
#ifdef _WIN32
    auto failure = write_in_place(locked, bytes);
    if (failure && !holds(file, old)) stuck = write_in_place(locked, old) && !holds(file, old);
#else
    auto failure = write_file_atomically(file, bytes);
    if (failure && holds(file, bytes)) stuck = write_file_atomically(file, old) && !holds(file, old);
#endif
    return failure;
}

Message stuck_message(const std::filesystem::path& file, const WriteFailure& failure,
                      const std::filesystem::path& copy) {
    return {error_title, "Не вдалося переписати файл " + quoted_file(file) + ": " + failure.reason +
                             ". Файл, можливо, уже переписано, а повернути йому попередній вміст не вдалося; увесь "
                             "попередній вміст збережено як " +
                             quoted_file(copy) + "."};
}

// A file open under its lock with its bytes as read.
struct LockedBytes {
    std::optional<LockedFile> file;
    std::string bytes;
};

std::variant<LockedBytes, Message> open_locked(const std::filesystem::path& path, Flush flush) {
    auto opened = LockedFile::open(path, IfMissing::Fail, flush);
    if (auto* failure = std::get_if<WriteFailure>(&opened)) return failed(path, *failure);
    LockedBytes locked{std::move(std::get<LockedFile>(opened)), {}};
    auto read = locked.file->read_from(0);
    if (auto* failure = std::get_if<WriteFailure>(&read)) return failed(path, *failure);
    locked.bytes = std::move(std::get<std::string>(read));
    return locked;
}

// The spreadsheet's new bytes; none when there is no sheet or no row is
// known to be the teacher's (`unmatched`).
struct SheetChange {
    LockedBytes locked;
    std::optional<std::string> after;
    bool unmatched = false;
};

std::variant<SheetChange, Message> sheet_change(const ListedStatement& listed, std::size_t index,
                                                const std::optional<TeacherCorrection>& replacement, Flush flush) {
    const std::filesystem::path sheet = std::filesystem::path(listed.file).replace_extension(".csv");
    std::error_code ec;
    if (!std::filesystem::exists(sheet, ec)) return SheetChange{};
    auto opened = open_locked(sheet, flush);
    if (auto* refusal = std::get_if<Message>(&opened)) return *refusal;
    SheetChange change{std::get<LockedBytes>(std::move(opened)), {}, false};
    change.after = corrected_sheet(change.locked.bytes, index, listed.teachers.size(),
                                   replacement ? std::string_view(replacement->row) : std::string_view());
    change.unmatched = !change.after;
    return change;
}

std::string done_text(const ReadTeacher& teacher, bool replaced, const ListedStatement& listed,
                      const std::filesystem::path& copy, std::size_t dropped, bool sheet_unmatched) {
    std::string text = "Вчителя «" + teacher.input.name + "» " +
                       (replaced ? "замінено у файлі " : "вилучено з файлу ") + quoted_file(listed.file) +
                       ". Попередній вміст файлу збережено як " + quoted_file(copy) + ".";
    if (dropped > 0)
        text +=
            " Підсумок, записаний після цього вчителя, вилучено з файлу: його суми вже не відповідають списку. "
            "Запишіть підсумок ще раз, коли закінчите.";
    if (sheet_unmatched)
        text +=
            " Таблицю поруч із файлом не змінено: у ній не по рядку на кожного вчителя списку, тож рядок цього "
            "вчителя не знайти. Виправте її вручну.";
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
    auto sheet = sheet_change(listed, index, replacement, out.flush);
    if (auto* refusal = std::get_if<Message>(&sheet)) return refuse(*refusal);
    SheetChange& rows = std::get<SheetChange>(sheet);

    std::size_t dropped = 0;
    const std::string after =
        corrected_bytes(bytes, listed.teachers.at(index).place, replacement ? replacement->block : std::string(),
                        listed.summaries, dropped);
    auto copy = keep_numbered_copy(listed.file, bytes, out.flush);
    if (auto* failure = std::get_if<WriteFailure>(&copy)) return refuse(failed(listed.file, *failure));
    const std::filesystem::path& kept = std::get<std::filesystem::path>(copy);
    bool stuck = false;
    const auto give_up = [&](const std::filesystem::path& file, const WriteFailure& failure) {
        if (stuck) return refuse(stuck_message(file, failure, kept));
        std::filesystem::remove(kept, ec);
        return refuse(failed(file, failure));
    };
    if (auto failure = rewrite(*statement.file, after, bytes, stuck)) return give_up(listed.file, *failure);
    if (rows.after) {
        const std::filesystem::path& sheet_file = rows.locked.file->file();
        if (auto failure = rewrite(*rows.locked.file, *rows.after, rows.locked.bytes, stuck)) {
            // both files or neither: the statement gets its bytes back
            bool back_stuck = false;
            if (rewrite(*statement.file, bytes, after, back_stuck) || back_stuck) stuck = true;
            return give_up(sheet_file, *failure);
        }
    }
    // the locks go before the list is read again: Windows keeps a locked file from other readers
    statement.file.reset();
    rows.locked.file.reset();
    auto run = continued_run(listed.file, scale);
    if (auto* refusal = std::get_if<Message>(&run)) return refuse(*refusal);
    out.messenger.show({notice_title, done_text(listed.teachers[index], replacement.has_value(), listed, kept, dropped,
                                                rows.unmatched) +
                                          as_written_text(std::get<ContinuedRun>(run).as_written)});
    return std::get<ContinuedRun>(std::move(run));
}

}  // namespace tariff
