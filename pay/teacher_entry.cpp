#include "pay/teacher_entry.h"

#include "commands/command_messages.h"
#include "commands/file_messages.h"
#include "commands/teacher_files.h"
#include "number_text/number_text.h"
#include "pay/range_check.h"
#include "pay/sections.h"
#include "sheet/sheet_columns.h"
#include "statement/control_characters.h"
#include "statement/line_block.h"

namespace tariff {

namespace {

constexpr const char* no_teacher_text = "Задайте дані вчителя!";
constexpr const char* dash_line = "-----------";

TeacherEntry refusal(Message message) {
    TeacherEntry entry;
    entry.messages.push_back(std::move(message));
    entry.refused = true;
    return entry;
}

}  // namespace

TeacherEntry compose_teacher_entry(const Form& form) {
    const std::string& school = form.text("Text1");
    if (const auto bad_name = school_name_message(school)) return refusal(*bad_name);

    TeacherEntry entry;
    for (std::size_t i = 0; i < entry.totals.size(); ++i) entry.totals[i] = form.text(running_totals[i]);
    if (school.empty())
        entry.messages.push_back({error_title, no_school_text});
    else
        entry.sets_file_flag = true;
    if (form.text("Text2").empty()) {
        entry.messages.push_back({error_title, no_teacher_text});
        return entry;
    }
    entry.sets_file_flag = true;

    LineBlock block;
    PayItems& items = entry.items;
    entry.working_rate = rate_section(form, block);
    add_to_total(entry.totals[0], entry.working_rate);
    items.class_teacher = class_teacher_section(form, entry.working_rate, block);
    items.post_salary = post_section(form, entry.working_rate, block);
    auto [lessons, checking] = lessons_section(form, entry.working_rate, block, entry.totals);
    items.lessons = lessons;
    items.checking = checking;
    items.duties = duties_section(form, entry.working_rate, block);
    entry.base_pay = base_pay(items);
    items.supplements = supplements_section(form, entry.base_pay, block);
    entry.total_accrued = total_accrued(items, entry.base_pay);
    block.line("Всього нараховано: " + num_to_text(entry.total_accrued));
    add_to_total(entry.totals[4], entry.total_accrued);
    block.line(dash_line);

    std::optional<Message> problem = out_of_range_message(form, block, entry);
    EncodedLines encoded = encode_lines(block);
    if (!problem && encoded.unencodable) problem = unencodable_message(*encoded.unencodable);
    if (!problem)
        if (const auto found = control_character(block)) problem = control_character_message(*found);
    if (problem) {
        entry.messages.push_back(std::move(*problem));
        entry.refused = true;
        return entry;
    }
    entry.lines = block.take_lines();
    entry.bytes = std::move(encoded.bytes);
    for (const LineBlock::Copied& c : block.copied_boxes())
        entry.shown.push_back({std::string(c.box), std::string(c.text)});
    return entry;
}

std::optional<WrittenTeacher> apply_teacher_entry(const TeacherEntry& entry, Form& form,
                                                  const std::filesystem::path& folder, Messenger& messenger,
                                                  Flush flush, std::optional<AppendedBlock>* uncertain) {
    for (const Message& m : entry.messages) messenger.show(m);
    if (entry.refused) return std::nullopt;
    WrittenTeacher written{form.text("Text2"), {}, {}, form.teacher_inputs(), {}, form.text(file_flag)};
    if (entry.sets_file_flag) form.set_text(file_flag, std::string(file_flag_set));
    if (!entry.writes_block()) {
        form.reset();
        return std::nullopt;
    }
    auto files = write_teacher_files(folder, form.text("Text1"), entry.bytes, sheet_row(entry, form), flush, uncertain);
    if (const auto* failure = std::get_if<Message>(&files)) {
        messenger.show(*failure);
        return std::nullopt;
    }
    for (const Message& m : std::get<TeacherFiles>(files).notices) messenger.show(m);
    written.statement = std::move(std::get<TeacherFiles>(files).statement);
    written.spreadsheet = std::move(std::get<TeacherFiles>(files).spreadsheet);
    for (std::size_t i = 0; i < entry.totals.size(); ++i) {
        written.totals_before[i] = form.text(running_totals[i]);
        form.set_text(running_totals[i], entry.totals[i]);
    }
    form.reset();
    return written;
}

}  // namespace tariff
