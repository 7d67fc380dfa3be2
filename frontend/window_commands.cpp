#include "frontend/window_commands.h"

#include <utility>

#include "commands/list_teachers.h"
#include "form/window_title.h"
#include "frontend/consolidation_dialog.h"
#include "frontend/folder_dialog.h"
#include "frontend/heading_dialog.h"
#include "frontend/reading_texts.h"

namespace tariff {

class WindowCommands::Waiting {
public:
    explicit Waiting(WindowCommands& commands) : commands_(commands) {
        if (commands_.waiting_++ == 0) commands_.window_.show_waiting(true);
    }
    ~Waiting() {
        if (--commands_.waiting_ == 0) commands_.window_.show_waiting(false);
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    WindowCommands& commands_;
};

class WindowCommands::NotWaiting {
public:
    explicit NotWaiting(WindowCommands& commands) : commands_(commands), waiting_(std::exchange(commands.waiting_, 0)) {
        if (waiting_ > 0) commands_.window_.show_waiting(false);
    }
    ~NotWaiting() {
        commands_.waiting_ = waiting_;
        if (waiting_ > 0) commands_.window_.show_waiting(true);
    }
    NotWaiting(const NotWaiting&) = delete;
    NotWaiting& operator=(const NotWaiting&) = delete;

private:
    WindowCommands& commands_;
    int waiting_;
};

namespace {

// A person's answer through one of the window's own dialogs.
template <typename Ask>
class PersonAnswer : public DialogAnswerer {
public:
    explicit PersonAnswer(Ask ask) : ask_(std::move(ask)) {}
    std::optional<DialogAnswer> answer(std::string_view, DialogAnswer shown) override { return ask_(std::move(shown)); }

private:
    Ask ask_;
};

}  // namespace

void WindowCommands::run(const MenuCommand& command) {
    {
        Waiting waiting(*this);
        command.run(*this);
    }
    show_title();
}

AfterCommand WindowCommands::run_button(std::string_view button) {
    const AfterCommand after = [&] {
        Waiting waiting(*this);
        return commands_.click(button);
    }();
    show_title();
    return after;
}

void WindowCommands::pick(std::size_t number) {
    {
        Waiting waiting(*this);
        commands_.pick(number);
    }
    show_title();
}

void WindowCommands::show_title() {
    window_.show_title(window_title(commands_.title_facts()));
    if (const std::string box = commands_.take_focus(); !box.empty()) window_.focus_box(box);
    window_.show_status(commands_.status());
}

void WindowCommands::use_settings(std::filesystem::path file) {
    commands_.use_settings(std::move(file));
    commands_.note_rates(window_.today());
    window_.show_status(commands_.status());
}

bool WindowCommands::may_close() {
    const TitleFacts& facts = commands_.title_facts();
    if (replaying() || !facts.summary_pending || facts.teachers_added == 0) return true;
    NotWaiting answering(*this);
    return messenger_.ask({"Тарифікація", close_question(facts)}) == Reply::Yes;
}

void WindowCommands::list_teachers() {
    const ListedStatement* listed = commands_.list_teachers();
    if (!listed) return;
    // a replay picks by its own line
    if (replaying()) {
        messenger_.show(teachers_message(*listed));
        return;
    }
    const auto number = [&] {
        NotWaiting answering(*this);
        return window_.pick_teacher(teacher_rows(*listed));
    }();
    if (number) pick(*number);
}

void WindowCommands::write_list() {
    DocumentOpener open;
    if (!replaying()) open = [this](const std::filesystem::path& document) { return window_.open_document(document); };
    PersonAnswer person([this](DialogAnswer shown) {
        NotWaiting answering(*this);
        return window_.ask_fields({heading_title, heading_ok, heading_captions()}, std::move(shown));
    });
    write_list_asked(commands_, replay_ ? *replay_ : person, messenger_, open);
}

void WindowCommands::choose_data_folder() {
    PersonAnswer person([this](DialogAnswer shown) {
        NotWaiting answering(*this);
        return window_.ask_folder(std::move(shown));
    });
    tariff::choose_data_folder(commands_, replay_ ? *replay_ : person, messenger_);
}

void WindowCommands::choose_rates() {
    PersonAnswer person([this](DialogAnswer shown) {
        NotWaiting answering(*this);
        return window_.ask_rates(std::move(shown));
    });
    commands_.choose_rates(replay_ ? *replay_ : person, window_.today());
}

void WindowCommands::consolidate() {
    PersonAnswer person([this](DialogAnswer shown) {
        NotWaiting answering(*this);
        return window_.ask_consolidation(std::move(shown));
    });
    consolidate_schools(commands_, replay_ ? *replay_ : person, messenger_);
}

void WindowCommands::show_guide() {
    if (replaying())
        messenger_.show(operator_guide());
    else
        window_.show_guide(operator_guide());
}

void WindowCommands::show_about() {
    if (replaying())
        messenger_.show(about_program());
    else
        window_.show_about(about_program());
}

}  // namespace tariff
