#include "commands/list_teachers.h"

#include <array>

#include "commands/list_rates.h"
#include "encoding/path_text.h"
#include "files/read_file.h"

namespace tariff {

namespace {

// What a doubt leaves for the operator to check, in the order of the doubts.
struct DoubtText {
    Doubt doubt;
    const char* text;
};

constexpr std::array<DoubtText, 4> doubt_texts{{
    {Doubt::ServiceDate, "дату стажу (у дні, місяці чи році стоїть «.», тож їх не розділити)"},
    {Doubt::Service, "стаж (у роках, місяцях чи днях стоїть « років » чи « місяців »)"},
    {Doubt::ClubRate, "гурткову роботу (її оплачено не від ставки вчителя, а за 8-м розрядом, якого блок не показує)"},
    {Doubt::LessonRows, "уроки (їхні рядки можна прочитати як різні набори предметів)"},
}};

std::string trimmed(std::string_view s) {
    while (s.starts_with(' ')) s.remove_prefix(1);
    return std::string(s);
}

std::string file_name(const std::filesystem::path& file) { return "«" + path_to_utf8(file.filename()) + "»"; }

Message refusal(const std::string& why) {
    return Message{error_title, "Вчителів списку не показано: " + why + " Нічого не змінено."};
}

}  // namespace

std::uint64_t bytes_digest(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

std::variant<ListedStatement, Message> list_teachers(const std::filesystem::path& statement) {
    auto read = read_regular_file(statement, statement_limit);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        if (failure->missing)
            return refusal("файл " + file_name(statement) +
                           " не знайдено або його не вдалося прочитати. Перевірте назву школи й папку даних.");
        return refusal("файл " + file_name(statement) + " не вдалося прочитати: " + failure->reason + ".");
    }
    const std::string bytes = std::move(std::get<std::string>(read));
    ListedStatement listed{statement, bytes.size(), bytes_digest(bytes), {}, {}};
    StatementReader reader(bytes);
    while (auto block = reader.next()) {
        if (std::holds_alternative<TitleBlock>(*block))
            listed.teachers.clear();
        else if (auto* teacher = std::get_if<ReadTeacher>(&*block))
            listed.teachers.push_back(std::move(*teacher));
        else
            listed.summaries.push_back(std::get<SummaryBlock>(*block).place);
    }
    if (const auto& error = reader.error()) {
        if (error->torn)
            return refusal("файл " + file_name(statement) + " обривається (" + error->message() +
                           "): запис, мабуть, перервано. Додайте вчителя, і програма спершу "
                           "прибере обірваний блок, зберігши копію файлу.");
        return refusal(file_name(statement) + " — не файл, який могла записати ця програма (" + error->message() +
                       ").");
    }
    if (listed.teachers.empty())
        return refusal("у файлі " + file_name(statement) + " немає жодного вчителя після заголовка.");
    return listed;
}

std::string teacher_line(std::size_t number, const ReadTeacher& teacher) {
    return std::to_string(number) + ". " + teacher.input.name + " — " + teacher.input.category + " — " +
           trimmed(teacher.figures.total_accrued);
}

Message teachers_message(const ListedStatement& listed) {
    std::string text = "Вчителі файлу " + file_name(listed.file) + " (№, ПІП, категорія, всього нараховано):";
    for (std::size_t i = 0; i < listed.teachers.size(); ++i) text += "\n" + teacher_line(i + 1, listed.teachers[i]);
    return Message{notice_title, std::move(text)};
}

Message picked_message(std::size_t number, const ReadTeacher& teacher, const RateScale& form, BoxOf box_of) {
    std::string text = "Дані вчителя № " + std::to_string(number) + " «" + teacher.input.name +
                       "» внесено у форму. Виправте потрібне поле й виберіть «Правка → Замінити вчителя» або «Правка → "
                       "Вилучити вчителя». Замінений блок складається зі ставками, які показує сам блок, а не з "
                       "розрядів угорі форми; нові розряди й підвищення до всіх вчителів списку застосовує «Правка → "
                       "Перерахувати список за розрядами форми».";
    std::string doubts;
    for (const DoubtText& d : doubt_texts)
        if (teacher.doubts_about(d.doubt)) doubts += (doubts.empty() ? " " : "; ") + std::string(d.text);
    if (!doubts.empty()) text += " Блок не дає відновити точно, тож перевірте у формі:" + doubts + ".";
    const ListRates own = block_rates(teacher);
    if (const std::vector<std::size_t> boxes = own.differences(form); !boxes.empty())
        text +=
            " Ставки цього блоку відрізняються від розрядів форми: " + rate_differences_text(own, form, boxes, box_of) +
            ".";
    return Message{notice_title, std::move(text)};
}

}  // namespace tariff
