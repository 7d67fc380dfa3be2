#include "files/whole_append.h"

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

// A line whose ends this program could not have written, anywhere in the
// file, read a piece at a time: such a file is not a statement with a torn
// tail, and nothing of it is moved.
std::optional<WriteFailure> foreign_line_ends(const LockedFile& f) {
    LineEnds ends;
    std::string piece(std::size_t{64} * 1024, '\0');
    for (std::uint64_t at = 0; !ends.fault();) {
        const auto read = f.read_at(at, piece);
        if (const auto* failure = failed(read)) return *failure;
        const std::size_t n = std::get<std::size_t>(read);
        if (n == 0) break;
        ends.feed(std::string_view(piece).substr(0, n));
        at += n;
    }
    ends.end();
    const auto& fault = ends.fault();
    if (!fault || fault->torn) return std::nullopt;
    WriteFailure foreign{"рядок " + std::to_string(fault->line) + ": " + fault->expected};
    foreign.foreign = true;
    return foreign;
}

// Keeps a torn tail in a copy and cuts it off; returns the new length.
std::optional<WriteFailure> heal(LockedFile& f, std::uint64_t& size, AppendResult& result, Flush flush) {
    if (auto foreign = foreign_line_ends(f)) return foreign;
    const std::uint64_t from = size > tail_window ? size - tail_window : 0;
    const auto tail = f.read_from(from);
    if (const auto* failure = failed(tail)) return *failure;
    if (ends_whole(std::get<std::string>(tail), from == 0)) return std::nullopt;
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

    AppendedBlock block;
    if (already_there) {
        block = std::move(*earlier);
    } else {
        if (plan.heals_torn_tail)
            if (auto failure = heal(f, size, result, plan.flush)) {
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
    write_block(f, block, already_there, plan, result);
    if (result.cut_back_failure && uncertain) *uncertain = block;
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
