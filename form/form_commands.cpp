#include "form/form_commands.h"

#include <array>

#include "commands/add_command.h"
#include "commands/create_command.h"
#include "commands/summary_command.h"
#include "form/form_entry.h"
#include "form/teacher_binding.h"
#include "form/toggles.h"

namespace tariff {

namespace {

// The hidden labels that mirror the run: the five totals, then the file flag.
constexpr std::array<std::string_view, 5> total_labels{"Label15", "Label16", "Label17", "Label18", "Label19"};
constexpr std::string_view file_flag_label = "Label20";
constexpr std::string_view file_flag_set = "!";

// The controls that a tick shows or enables.
const std::vector<std::size_t>& dependents() {
    static const std::vector<std::size_t> at = [] {
        std::vector<std::size_t> v;
        for (const Toggle& t : toggles())
            for (const Dependent& d : t.dependents) v.push_back(*control_index(d.name));
        return v;
    }();
    return at;
}

std::vector<ControlState> dependent_looks(const Form& form) {
    std::vector<ControlState> looks;
    for (const std::size_t i : dependents()) looks.push_back(form.state(i));
    return looks;
}

}  // namespace

Commands::Commands(Form& form, std::filesystem::path folder, Messenger& messenger, Flush flush)
    : form_(form), out_{std::move(folder), messenger, &tariff::box_of, flush} {}

FormValues Commands::values() const { return form_values(form_); }

void Commands::set_run(const RunState& run) {
    run_ = run;
    mirror_run();
}

TeacherPreview Commands::preview() const { return preview_teacher(values(), run_, out_.box_of); }

AfterCommand Commands::click(std::string_view button) {
    if (button == "Command1") {
        create_new_tariffication(form_.text("Text1"), run_, out_);
    } else if (button == "Command2") {
        std::vector<ControlState> looks = dependent_looks(form_);
        AddOutcome added = add_teacher(values(), run_, out_);
        if (added.reset_form) form_.reset();
        if (added.written) {
            history_.add(std::move(*added.written));
            looks_.push_back(std::move(looks));
            if (looks_.size() > history_.size()) looks_.pop_front();
        }
    } else if (button == "Command3") {
        mirror_run();
        write_summary(form_.text("Text1"), run_, out_);
        return AfterCommand::EndProgram;
    }
    mirror_run();
    return AfterCommand::Continue;
}

void Commands::take_back() {
    if (const auto inputs = history_.take_back(teacher_input(form_), run_, out_)) {
        fill_teacher(form_, *inputs);
        if (!looks_.empty()) {
            const std::vector<std::size_t>& at = dependents();
            for (std::size_t k = 0; k < at.size(); ++k) form_.restore(at[k], looks_.back()[k]);
            looks_.pop_back();
        }
    }
    mirror_run();
}

void Commands::mirror_run() {
    for (std::size_t i = 0; i < total_labels.size(); ++i) form_.set_text(total_labels[i], run_.totals[i]);
    form_.set_text(file_flag_label, std::string(run_.file_named ? file_flag_set : ""));
}

}  // namespace tariff
