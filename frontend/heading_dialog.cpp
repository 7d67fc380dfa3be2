#include "frontend/heading_dialog.h"

#include "form/status_line.h"

#include "commands/derived_files.h"
#include "commands/list_heading_settings.h"
#include "encoding/path_text.h"
#include "form/form_commands.h"
#include "settings/settings_file.h"

namespace tariff {

namespace {

constexpr FieldCaption captions[] = {
    {"full_name", "Повна назва закладу:"},
    {"edrpou", "Код ЄДРПОУ:"},
    {"approval", "Гриф:"},
    {"head_title", "Посада керівника:"},
    {"head", "ПІП керівника:"},
    {"date", "Станом на:"},
    {"chair", "Голова комісії:"},
    {"commission", "Члени комісії (по одному в рядку):"},
};

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string text_of(const DialogAnswer& fields, std::string_view key) {
    const AnswerValue* value = fields.find(key);
    return value ? trimmed(std::get<std::string>(*value)) : std::string();
}

}  // namespace

std::span<const FieldCaption> heading_captions() { return captions; }

DialogAnswer heading_fields(const ListHeading& h) {
    return {DialogButton::Ok,
            {{"full_name", h.full_name},
             {"edrpou", h.edrpou},
             {"approval", h.approval},
             {"head_title", h.head_title},
             {"head", h.head_name},
             {"date", h.as_of},
             {"chair", h.commission_chair},
             {"commission", h.commission_members}}};
}

ListHeading heading_of(const DialogAnswer& fields) {
    ListHeading h;
    h.full_name = text_of(fields, "full_name");
    h.edrpou = text_of(fields, "edrpou");
    h.approval = text_of(fields, "approval");
    h.head_title = text_of(fields, "head_title");
    h.head_name = text_of(fields, "head");
    h.as_of = text_of(fields, "date");
    h.commission_chair = text_of(fields, "chair");
    if (const AnswerValue* members = fields.find("commission"))
        for (const std::string& m : std::get<std::vector<std::string>>(*members))
            if (std::string name = trimmed(m); !name.empty()) h.commission_members.push_back(std::move(name));
    return h;
}

void write_list_asked(Commands& commands, DialogAnswerer& answerer, Messenger& messenger, const DocumentOpener& open) {
    const ListHeading kept = commands.list_heading();
    const std::string first_date = statement_as_of(commands.values().school, commands.folder());
    ListHeading shown = kept;
    if (shown.as_of.empty()) shown.as_of = first_date;
    auto answer = answerer.answer("mnuList", heading_fields(shown));
    if (!answer) {
        commands.write_list(kept);
        return;
    }
    // a code that is not one is said, and the dialog asked again with what was typed
    while (answer->button == DialogButton::Ok) {
        const auto problem = edrpou_problem(heading_of(*answer).edrpou);
        if (!problem) break;
        messenger.show({error_title, *problem});
        answer = answerer.answer("mnuList", *answer);
        if (!answer) return;  // no one to correct it
    }
    if (answer->button == DialogButton::Cancel) return;
    ListHeading heading = heading_of(*answer);
    heading.grades = kept.grades;  // the grid's, not the dialog's

    ListHeading to_keep = heading;
    if (to_keep.as_of == first_date) to_keep.as_of.clear();  // next season's list takes its own date
    // the summary's list and the next dialog take it, the settings written or not
    commands.keep_heading(to_keep);
    if (const std::filesystem::path& settings = commands.settings_file(); !settings.empty()) {
        SettingsRead read = read_settings(settings);
        keep_list_heading(read.settings, to_keep);
        if (const auto failure = write_settings(settings, read.settings))
            messenger.show({error_title, *failure + " Шапку списку взято лише до кінця цього запуску."});
    }
    const std::vector<std::filesystem::path> files = commands.write_list(heading);
    for (const std::filesystem::path& file : files) {
        if (file.extension() != ".html") continue;
        const bool opened = open && open(file);
        commands.tell(list_status(path_to_utf8(file.filename()), path_to_utf8(file.parent_path()), opened));
        if (opened || !open) continue;
        std::string names;
        for (const std::filesystem::path& f : files) names += (names.empty() ? "«" : ", «") + path_to_utf8(f) + "»";
        messenger.show({notice_title, "Список записано у файли " + names +
                                          ". Переглядач не вдалося запустити, тож відкрийте «" +
                                          path_to_utf8(file.filename()) + "» самі."});
    }
}

}  // namespace tariff
