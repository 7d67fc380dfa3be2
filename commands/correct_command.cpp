#include "commands/correct_command.h"

#include "statement/atomic_file.h"
#include "statement/backup.h"
#include "statement/data_folder.h"
#include "statement/locked_file.h"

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
    return {error_title,
            "Не вдалося переписати файл " + quoted_file(file) + ": " + failure.reason + ". Нічого не змінено."};
}

// The file's bytes under the lock, when they are still those listed.
std::variant<std::string, Message> listed_bytes(const LockedFile& f, const ListedStatement& listed) {
    auto read = f.read_from(0);
    if (auto* failure = std::get_if<WriteFailure>(&read)) return failed(listed.file, *failure);
    std::string& bytes = std::get<std::string>(read);
    if (bytes.size() != listed.size || bytes_digest(bytes) != listed.digest)
        return Message{error_title, changed_text(listed.file)};
    return std::move(bytes);
}

std::string done_text(const ReadTeacher& teacher, bool replaced, const std::filesystem::path& file,
                      const std::filesystem::path& copy, std::size_t dropped) {
    std::string text = "Вчителя «" + teacher.input.name + "» " +
                       (replaced ? "замінено у файлі " : "вилучено з файлу ") + quoted_file(file) +
                       ". Попередній вміст файлу збережено як " + quoted_file(copy) + ".";
    if (dropped > 0)
        text +=
            " Підсумок, записаний після цього вчителя, вилучено з файлу: його суми вже не відповідають списку. "
            "Запишіть підсумок ще раз, коли закінчите.";
    return text;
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
                                            const std::optional<std::string>& replacement, const RateScale& scale,
                                            const CommandOutput& out) {
    const ReadTeacher& teacher = listed.teachers.at(index);
    std::error_code ec;
    if (!std::filesystem::exists(listed.file, ec)) {
        out.messenger.show({error_title, changed_text(listed.file)});
        return std::nullopt;
    }
    auto opened = LockedFile::open(listed.file, IfMissing::Fail, out.flush);
    if (auto* failure = std::get_if<WriteFailure>(&opened)) {
        out.messenger.show(failed(listed.file, *failure));
        return std::nullopt;
    }
    LockedFile& f = std::get<LockedFile>(opened);
    auto before = listed_bytes(f, listed);
    if (auto* refusal = std::get_if<Message>(&before)) {
        out.messenger.show(*refusal);
        return std::nullopt;
    }
    const std::string& bytes = std::get<std::string>(before);
    std::size_t dropped = 0;
    const std::string after =
        corrected_bytes(bytes, teacher.place, replacement.value_or(std::string()), listed.summaries, dropped);
    auto copy = keep_numbered_copy(listed.file, bytes, out.flush);
    if (auto* failure = std::get_if<WriteFailure>(&copy)) {
        out.messenger.show(failed(listed.file, *failure));
        return std::nullopt;
    }
    const std::filesystem::path& kept = std::get<std::filesystem::path>(copy);
    if (auto failure = write_file_atomically(listed.file, after)) {
        std::filesystem::remove(kept, ec);
        out.messenger.show(failed(listed.file, *failure));
        return std::nullopt;
    }
    f.close();  // the rename has put the new bytes in place: the lock held the old ones
    auto run = continued_run(listed.file, scale);
    if (auto* refusal = std::get_if<Message>(&run)) {
        out.messenger.show(*refusal);
        return std::nullopt;
    }
    out.messenger.show({notice_title, done_text(teacher, replacement.has_value(), listed.file, kept, dropped)});
    return std::get<ContinuedRun>(std::move(run));
}

}  // namespace tariff
