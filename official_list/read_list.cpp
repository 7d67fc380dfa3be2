#include "official_list/read_list.h"

#include <unordered_map>
#include <variant>

#include "official_list/list_figures.h"
#include "official_list/persons.h"
#include "pay/teacher_block.h"
#include "sheet/sheet_columns.h"

namespace tariff {

ListTeacher list_teacher(const ReadTeacher& block) {
    ListTeacher t;
    t.input = block.input;
    t.post_rate = block.rates.post_rate.value_or(std::string());
    t.prestige_percent = block.rates.prestige_percent;
    t.figures = block.figures;
    return t;
}

ListTeacher list_teacher(ReadTeacher&& block) {
    ListTeacher t;
    t.input = std::move(block.input);
    t.post_rate = std::move(block.rates.post_rate).value_or(std::string());
    t.prestige_percent = std::move(block.rates.prestige_percent);
    t.figures = std::move(block.figures);
    return t;
}

std::string composed_sheet_row(const TeacherBlock& composed, const TeacherInput& input, SheetExtras* shows) {
    RowFigures exact{composed.figures, {}};
    for (const LineBlock::Copied& c : composed.lines.copied_fields())
        exact.shown.push_back({c.field, std::string(c.text)});
    return sheet_row(exact, input, every_sheet_extra, shows);
}

std::string written_sheet_row(const ReadTeacher& block, SheetExtras* shows) {
    const ListTeacher teacher = list_teacher(block);
    return sheet_row(teacher_figures(teacher), teacher.input, every_sheet_extra, shows);
}

namespace {

// A block that composes again to its own bytes (the lines the reader last
// decoded) gives the row its add would have written, the base pay (which no
// line shows) to its last digit; one edited by hand gives the row of its
// figures as written, and the list says so.
std::string sheet_row_of(const ReadTeacher& block, ListTeacher& teacher, const StatementReader& reader) {
    const RateScale scale = block.rate_scale_over(RateScale{});
    const std::vector<std::string_view> lines = reader.teacher_lines();
    const ComposedAgain again = compose_teacher_against(block.input, scale, lines);
    if (again.same) return composed_sheet_row(again.block, block.input);
    teacher.composes_again = false;
    return sheet_row(teacher_figures(teacher), teacher.input, every_sheet_extra);
}

}  // namespace

ReadList read_list(std::string_view statement_bytes) {
    ReadList list;
    StatementReader reader(statement_bytes);
    while (auto block = reader.next()) {
        if (std::holds_alternative<TitleBlock>(*block)) {
            list.teachers.clear();
            list.sheet_rows.clear();
            list.closing_salaries.reset();
        } else if (const auto* summary = std::get_if<SummaryBlock>(&*block)) {
            list.closing_salaries = summary->totals[salaries_total];
        } else if (const auto* teacher = std::get_if<ReadTeacher>(&*block)) {
            list.closing_salaries.reset();
            list.teachers.push_back(list_teacher(*teacher));
            list.sheet_rows.push_back(sheet_row_of(*teacher, list.teachers.back(), reader));
        }
    }
    list.error = reader.error();
    return list;
}

StreamedList stream_list(std::string_view statement_bytes, const ListParts& parts) {
    StreamedList list;
    // each person's blocks; the names alone are held, never a row
    std::unordered_map<std::string, std::vector<BlockPlace>> persons;
    const auto restart = [&] {
        persons.clear();
        list.teachers = 0;
        list.as_of.clear();
        list.sheet = parts.sheet ? sheet_opening(every_sheet_extra) : std::string();
        list.table = empty_list_table();
        list.closing_salaries.reset();
    };
    restart();
    StatementReader reader(statement_bytes);
    while (auto block = reader.next()) {
        if (const auto* title = std::get_if<TitleBlock>(&*block)) {
            restart();
            list.start = title->place.offset + title->place.size;
        } else if (const auto* summary = std::get_if<SummaryBlock>(&*block)) {
            list.closing_salaries = summary->totals[salaries_total];
        } else if (const auto* teacher = std::get_if<ReadTeacher>(&*block)) {
            list.closing_salaries.reset();
            ++list.teachers;
            if (list.teachers == 1) {
                const auto& date = teacher->input.service_date;
                list.as_of = date[0] + "." + date[1] + "." + date[2];
            }
            if (parts.table) persons[std::string(person_name(teacher->input.name))].push_back(teacher->place);
            ListTeacher t = list_teacher(*teacher);
            const std::string row = sheet_row_of(*teacher, t, reader);
            if (parts.sheet) list.sheet += row;
            // a row refused keeps the problem alone, as list_in_kopecks gives it
            if (parts.table && !list.table.problem && !add_list_totals(list.table, t, *parts.table)) {
                ListTable refused;
                refused.problem = std::move(list.table.problem);
                list.table = std::move(refused);
            }
        }
    }
    list.error = reader.error();
    for (auto& [name, places] : persons)
        if (places.size() > 1) list.repeated.push_back(std::move(places));
    if (parts.sheet) list.sheet = finished_sheet(std::move(list.sheet));
    return list;
}

void each_list_row(std::string_view statement_bytes, const StreamedList& list, const RateGrades& grades,
                   const std::function<void(const ListRowCells&)>& take) {
    // where a repeated person's first block stands, her blocks; where her later ones, nothing to make
    std::unordered_map<std::uint64_t, const std::vector<BlockPlace>*> person_at;
    for (const std::vector<BlockPlace>& places : list.repeated) {
        person_at[places.front().offset] = &places;
        for (std::size_t n = 1; n < places.size(); ++n) person_at[places[n].offset] = nullptr;
    }
    ListTable one = empty_list_table();
    std::size_t number = 0;
    StatementReader reader(statement_bytes);
    while (auto block = reader.next()) {
        auto* teacher = std::get_if<ReadTeacher>(&*block);
        if (!teacher || teacher->place.offset < list.start) continue;
        const auto person = person_at.find(teacher->place.offset);
        if (person != person_at.end() && !person->second) continue;  // in the rows of her first block
        one.rows.clear();
        ++number;
        // the totals' reading refused a row that cannot be made, before any file
        if (!add_list_row(one, list_teacher(std::move(*teacher)), number, grades)) return;
        if (person != person_at.end()) {
            const std::vector<BlockPlace>& places = *person->second;
            for (std::size_t n = 1; n < places.size(); ++n) {
                StatementReader alone(statement_bytes.substr(places[n].offset, places[n].size));
                auto later = alone.next();
                auto* her = later ? std::get_if<ReadTeacher>(&*later) : nullptr;
                if (!her || !add_list_row(one, list_teacher(std::move(*her)), number, grades)) return;
            }
            join_person_rows(one, places.size());
        }
        for (const ListRowCells& row : one.rows) take(row);
    }
}

std::string statement_sheet(const ReadList& list) {
    std::string out = sheet_opening(every_sheet_extra);
    for (const std::string& row : list.sheet_rows) out += row;
    return finished_sheet(std::move(out));
}

}  // namespace tariff
