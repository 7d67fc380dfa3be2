#include "files/whole_append.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "files/backup.h"
#include "files/line_ends.h"
#include "files/locked_file.h"
#include "files/temporary_file.h"
#include "files/torn_tail.h"

namespace tariff {

namespace {

template <class T>
const WriteFailure* failed(const std::variant<T, WriteFailure>& v) {
    return std::get_if<WriteFailure>(&v);
}

bool ends_with_block(const LockedFile& f, std::uint64_t size, const AppendedBlock& block) {
    if (size != block.length_before + block.bytes.size()) return false;
    const auto tail = f.read_from(block.length_before);
    return !failed(tail) && std::get<std::string>(tail) == block.bytes;
}

// Takes the block out again while the lock is held.
std::optional<WriteFailure> cut_locked(LockedFile& f, const AppendedBlock& block, Flush flush) {
    if (block.created && block.length_before == 0) return f.remove();
    if (auto failure = f.cut(block.length_before)) return failure;
    if (flush == Flush::ToDisk) return f.sync();
    return std::nullopt;
}

// How far this process has found a statement's lines as it writes them: the
// bytes up to `size` of that very file, ending with `tail`. The next append
// looks only at what came after, so that an add costs the same for a list of
// any length; another file under the name, a shorter one or other bytes
// before `size` are looked at whole again.
struct CheckedLines {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::size_t lines = 0;
    std::string tail;
};

constexpr std::size_t checked_tail = 64;

std::mutex checked_guard;

std::map<std::filesystem::path, CheckedLines>& checked_files() {
    static std::map<std::filesystem::path, CheckedLines> checked;
    return checked;
}

// Where the look at a file's lines can start: after the bytes found whole before.
CheckedLines known_lines(const LockedFile& f, std::uint64_t size) {
    CheckedLines known;
    {
        const std::lock_guard lock(checked_guard);
        const auto at = checked_files().find(f.file());
        if (at == checked_files().end()) return {};
        known = at->second;
    }
    const auto identity = f.identity();
    if (!identity || *identity != known.identity || known.size > size || known.tail.size() > known.size) return {};
    std::string now(known.tail.size(), '\0');
    const auto read = f.read_at(known.size - known.tail.size(), now);
    if (failed(read) || std::get<std::size_t>(read) != now.size() || now != known.tail) return {};
    return known;
}

void remember_lines(const std::filesystem::path& file, std::optional<CheckedLines> checked) {
    const std::lock_guard lock(checked_guard);
    if (checked)
        checked_files()[file] = std::move(*checked);
    else
        checked_files().erase(file);
}

// A line whose ends this program could not have written, anywhere in the
// file, read a piece at a time: such a file is not a statement with a torn
// tail, and nothing of it is moved. Otherwise the lines ended, when the file
// ends with one.
std::variant<std::optional<std::size_t>, WriteFailure> whole_lines(const LockedFile& f, std::uint64_t size) {
    const CheckedLines known = known_lines(f, size);
    LineEnds ends(known.lines + 1);
    std::string piece(std::size_t{64} * 1024, '\0');
    for (std::uint64_t at = known.size; !ends.fault();) {
        const auto read = f.read_at(at, piece);
        if (const auto* failure = failed(read)) return *failure;
        const std::size_t n = std::get<std::size_t>(read);
        if (n == 0) break;
        ends.feed(std::string_view(piece).substr(0, n));
        at += n;
    }
    const std::size_t lines = ends.lines_ended();
    ends.end();
    const auto& fault = ends.fault();
    if (!fault) return std::optional<std::size_t>(lines);
    if (fault->torn) return std::optional<std::size_t>();
    WriteFailure foreign{"рядок " + std::to_string(fault->line) + ": " + fault->expected};
    foreign.foreign = true;
    return foreign;
}

// Keeps a torn tail in a copy and cuts it off; returns the new length.
// `lines` are those of a file found whole, none after a heal.
std::optional<WriteFailure> heal(LockedFile& f, std::uint64_t& size, AppendResult& result, Flush flush,
                                 std::optional<std::size_t>& lines) {
    auto seen = whole_lines(f, size);
    if (const auto* failure = failed(seen)) return *failure;
    const std::uint64_t from = size > tail_window ? size - tail_window : 0;
    const auto tail = f.read_from(from);
    if (const auto* failure = failed(tail)) return *failure;
    if (ends_whole(std::get<std::string>(tail), from == 0)) {
        lines = std::get<std::optional<std::size_t>>(seen);
        return std::nullopt;
    }
    const auto all = f.read_from(0);
    if (const auto* failure = failed(all)) return *failure;
    const std::string& bytes = std::get<std::string>(all);
    const TornTail torn = torn_tail(bytes);
    auto copy = keep_numbered_copy(f.file(), bytes, flush);
    if (const auto* failure = failed(copy)) return *failure;
    if (auto failure = f.cut(torn.whole_length)) return failure;
    if (flush == Flush::ToDisk)
        if (auto failure = f.sync()) return failure;
    size = torn.whole_length;
    result.healed = HealedTail{std::get<std::filesystem::path>(copy), torn.teacher};
    return std::nullopt;
}

// Writes the block, or finds it already there, and makes it last.
void write_block(LockedFile& f, const AppendedBlock& block, bool already_there, const AppendPlan& plan,
                 AppendResult& result) {
    std::optional<WriteFailure> failure;
    if (!already_there) failure = f.append(block.bytes);
    if (!failure && plan.flush == Flush::ToDisk) failure = f.sync();
    if (failure) {
        result.failure = std::move(failure);
        result.cut_back_failure = cut_locked(f, block, plan.flush);
        return;
    }
    if (auto closing = f.close()) {
        // the lock went with the handle: the cut looks again before it cuts
        result.failure = std::move(closing);
        result.cut_back_failure = cut_back(block, plan.flush);
        return;
    }
    result.block = block;
}

// A folder is looked through once a run: appends are the common command, and
// a rewrite or a copy looks through it each time.
void remove_stale_temporaries_once(const std::filesystem::path& folder) {
    static std::mutex guard;
    static std::set<std::filesystem::path> done;
    const std::lock_guard lock(guard);
    if (done.insert(folder).second) remove_stale_temporaries(folder);
}

}  // namespace

namespace {

AppendResult append_locked(const std::filesystem::path& file, const AppendPlan& plan,
                           std::optional<AppendedBlock>* uncertain, const ComposedFromFile& compose) {
    AppendResult result;
    remove_stale_temporaries_once(file.parent_path());
    auto opened = LockedFile::open(file, IfMissing::Create, plan.flush);
    if (const auto* failure = failed(opened)) {
        result.failure = *failure;
        return result;
    }
    LockedFile& f = std::get<LockedFile>(opened);
    const auto size_now = f.size();
    if (const auto* failure = failed(size_now)) {
        result.failure = *failure;
        return result;
    }
    std::uint64_t size = std::get<std::uint64_t>(size_now);
    result.found_empty = size == 0 && !f.created();

    std::optional<AppendedBlock> earlier;
    if (uncertain && *uncertain && (*uncertain)->file == file) earlier = std::move(**uncertain);
    if (uncertain) uncertain->reset();
    const bool already_there = earlier && earlier->bytes.ends_with(plan.bytes) && ends_with_block(f, size, *earlier);

    std::optional<std::size_t> lines_before;
    AppendedBlock block;
    if (already_there) {
        block = std::move(*earlier);
    } else {
        if (plan.heals_torn_tail)
            if (auto failure = heal(f, size, result, plan.flush, lines_before)) {
                result.failure = std::move(failure);
                return result;
            }
        std::string bytes(plan.bytes);
        if (compose) {
            const auto now = f.read_from(0);
            if (const auto* failure = failed(now)) {
                result.failure = *failure;
                return result;
            }
            bytes = compose(std::get<std::string>(now));
        }
        const bool opens = !plan.opening.empty() && size == 0;
        block = AppendedBlock{file, size, (opens ? std::string(plan.opening) : std::string()) + bytes,
                              f.created() && size == 0};
    }
    const auto identity = f.identity();
    write_block(f, block, already_there, plan, result);
    if (result.cut_back_failure && uncertain) *uncertain = block;
    std::optional<CheckedLines> checked;
    if (result.block && lines_before && identity)
        checked = CheckedLines{*identity, block.length_before + block.bytes.size(),
                               *lines_before + static_cast<std::size_t>(std::ranges::count(block.bytes, '\n')),
                               block.bytes.substr(block.bytes.size() - std::min(block.bytes.size(), checked_tail))};
    if (plan.heals_torn_tail) remember_lines(file, std::move(checked));
    return result;
}

}  // namespace

AppendResult append_whole(const std::filesystem::path& file, const AppendPlan& plan,
                          std::optional<AppendedBlock>* uncertain) {
    return append_locked(file, plan, uncertain, {});
}

AppendResult append_composed(const std::filesystem::path& file, const AppendPlan& plan,
                             const ComposedFromFile& compose) {
    return append_locked(file, plan, nullptr, compose);
}

std::optional<WriteFailure> cut_back(const AppendedBlock& block, Flush flush) {
    auto opened = LockedFile::open(block.file, IfMissing::Fail, flush);
    if (const auto* failure = failed(opened)) return *failure;
    LockedFile& f = std::get<LockedFile>(opened);
    const auto size = f.size();
    if (const auto* failure = failed(size)) return *failure;
    if (!ends_with_block(f, std::get<std::uint64_t>(size), block)) return WriteFailure{changed_by_another};
    if (block.created && block.length_before == 0) return f.remove();
    if (auto failure = f.cut(block.length_before)) return failure;
    if (flush == Flush::ToDisk)
        if (auto failure = f.sync()) {
            // a cut not known to be on the disk is undone, so the block stays whole
            f.append(block.bytes);
            return failure;
        }
    // once synced the cut is on the disk: closing has nothing left to lose
    auto closing = f.close();
    if (flush == Flush::ToDisk) return std::nullopt;
    return closing;
}

}  // namespace tariff
