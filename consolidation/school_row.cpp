#include "consolidation/school_row.h"

#include <istream>
#include <unordered_set>
#include <variant>

#include "consolidation/locked_stream.h"
#include "files/read_file.h"
#include "official_list/list_table.h"
#include "official_list/persons.h"
#include "official_list/read_list.h"
#include "pay/teacher_block.h"

namespace tariff {

namespace {

// Whether the block the reader last gave composes again to its own lines;
// one that does not was edited by hand, and the list takes its figures as
// written.
bool composes_again(const ReadTeacher& block, const StatementReader& reader) {
    return compose_teacher_against(block.input, block.rate_scale_over(RateScale{}), reader.teacher_lines()).same;
}

// The list of the teachers after the last title, gathered a teacher at a time.
class SchoolList {
public:
    explicit SchoolList(SchoolRow& row) : row_(row) { restart(); }

    void restart() {
        table_ = empty_list_table();
        persons_.clear();
        row_.blocks = 0;
        row_.teachers = 0;
        row_.categories = {};
        row_.senior = 0;
        row_.edited.clear();
        summed_ = false;
    }

    // The block's texts are taken into the list's teacher.
    bool add(ReadTeacher&& block, const StatementReader& reader) {
        summed_ = false;
        ++row_.blocks;
        if (persons_.emplace(person_name(block.input.name)).second) {
            ++row_.teachers;
            const Category* category = category_of(block.input.category);
            ++row_.categories[category ? static_cast<std::size_t>(category - categories.data()) : other_category];
            if (block.input.senior) ++row_.senior;
        }
        if (!composes_again(block, reader)) row_.edited.push_back(block.input.name);
        // the totals are all the district needs of a row
        return add_list_totals(table_, list_teacher(std::move(block)));
    }

    void summary() { summed_ = row_.blocks > 0; }
    bool summed() const { return summed_; }
    const ListTable& table() const { return table_; }

private:
    SchoolRow& row_;
    ListTable table_;
    std::unordered_set<std::string> persons_;  // the names alone, to count each person once
    bool summed_ = false;
};

void not_counted(SchoolRow& row, FileState state, std::string reason) {
    row.state = state;
    row.reason = std::move(reason);
    row.blocks = 0;
    row.teachers = 0;
    row.categories = {};
    row.senior = 0;
    row.edited.clear();
    row.list_totals.clear();
}

}  // namespace

SchoolRow read_school(const SchoolFile& school) {
    SchoolRow row;
    row.school = school.school;
    row.file = school.file;
    auto opened = LockedFile::open_to_read(school.file);
    if (auto* failed = std::get_if<ReadFailure>(&opened)) {
        not_counted(row, failed->busy ? FileState::Busy : FileState::Unreadable, failed->reason);
        return row;
    }
    const LockedFile& file = std::get<LockedFile>(opened);
    const auto size = file.size();
    if (const auto* n = std::get_if<std::uint64_t>(&size); !n || *n > statement_limit.bytes) {
        not_counted(row, FileState::Unreadable,
                    n ? too_large_text(statement_limit) : std::get<WriteFailure>(size).reason);
        return row;
    }
    LockedFileBuffer buffer(file);
    std::istream in(&buffer);
    StatementReader reader(in);
    SchoolList list(row);
    while (auto block = reader.next()) {
        if (std::holds_alternative<TitleBlock>(*block)) {
            list.restart();
        } else if (auto* teacher = std::get_if<ReadTeacher>(&*block)) {
            if (!list.add(std::move(*teacher), reader)) {
                not_counted(row, FileState::NotStatement, *list.table().problem);
                return row;
            }
        } else {
            list.summary();
        }
    }
    if (buffer.failure()) {
        not_counted(row, FileState::Unreadable, buffer.failure()->reason);
        return row;
    }
    row.identity = file.identity();
    row.size = buffer.bytes_read();
    row.digest = buffer.digest();
    row.error = reader.error();
    if (row.error && !row.error->torn) {
        not_counted(row, FileState::NotStatement, row.error->message());
        return row;
    }
    row.list_totals = list.table().totals;
    row.post_raises = list.table().post_raises;
    row.state = row.error          ? FileState::TornTail
                : list.summed()    ? FileState::Summed
                : row.teachers > 0 ? FileState::NoSummary
                                   : FileState::NoTeachers;
    return row;
}

}  // namespace tariff
