#pragma once

// The operator's main day as scenarios, each with what must follow. The Qt
// window (window_behaviour_test) and the Windows one (win32_behaviour_test)
// play every case through their own controls, keys and menu and are held to
// the same values: one table, no value per window. The systems' data folders
// differ, so every text seen names the data folder "<data>" and writes "\" as
// "/", as the twin check reads them.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "commands/dialog_answer.h"
#include "commands/messages.h"
#include "commands/slips.h"
#include "encoding/cp1251.h"
#include "encoding/path_text.h"
#include "replay/replay_answers.h"
#include "tests/support.h"

namespace tariff::testing::behaviour {

// One step of the operator's.
struct Act {
    enum class Kind { Type, Tick, Click, Key, Menu, Pick };
    Kind kind;
    std::string name;  // a control; a key as "Ctrl+Shift+N"; a menu command
    std::string text;  // what a Type types over the box's text
    // the answer a Menu's dialog gets, as a replay's answer line gives it ("<data>" for the data folder);
    // without one the dialog is not answered, and guide, about and the teachers' list come as messages
    std::optional<DialogAnswer> answer;
    std::size_t number = 0;  // a Pick's teacher of the list, from 1
    // a Click's or a Menu's reply to the question its command asks, as a replay's answer line gives it
    std::optional<Reply> reply = {};
};

inline Act type(std::string box, std::string text) { return {Act::Kind::Type, std::move(box), std::move(text), {}}; }
inline Act tick(std::string box) { return {Act::Kind::Tick, std::move(box), {}, {}}; }
inline Act click(std::string button) { return {Act::Kind::Click, std::move(button), {}, {}}; }
inline Act click(std::string button, Reply reply) { return {Act::Kind::Click, std::move(button), {}, {}, 0, reply}; }
inline Act key(std::string keys) { return {Act::Kind::Key, std::move(keys), {}, {}}; }
inline Act menu(std::string command, std::optional<DialogAnswer> answer = {}) {
    return {Act::Kind::Menu, std::move(command), {}, std::move(answer)};
}
inline Act pick(std::size_t number) { return {Act::Kind::Pick, {}, {}, {}, number}; }

// A message as shown; `whole` false: its text begins so.
struct Shown {
    std::string title, text;
    bool whole = true;
};

// A file of the data folder ("Нова папка/…" inside it): its bytes, those of a
// golden file, or lines it holds and lines it does not (a statement read as
// Windows-1251, any other file as UTF-8).
struct FileHolds {
    std::string name;
    const char* golden = nullptr;
    std::vector<std::string> lines = {};
    std::vector<std::string> not_lines = {};
};

struct Case {
    const char* name;
    std::vector<Act> acts;
    std::vector<Shown> messages;  // every one, in order
    std::vector<FileHolds> files;
    std::string title;                                            // the window's
    std::string status;                                           // the line under the form
    std::string focus;                                            // the box with the keyboard
    std::vector<std::pair<std::string, std::string>> boxes = {};  // what a box shows
    bool ends = false;  // the program ended: no title, status line or focus to read
};

inline void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// What the window showed once the acts were played.
struct Seen {
    std::vector<Message> messages;
    std::string title, status, focus;
    std::vector<std::string> boxes;  // in the order of the case's
    bool ended = false;
};

inline const std::string school = "ЗОШ І - ІІІ ст. смт Зорелуг";
inline const std::string file = "Тарифікація " + school + ".txt";

inline DialogAnswer answer(std::vector<AnswerField> fields) { return {DialogButton::Ok, std::move(fields)}; }

inline const std::string teachers_heading = "Вчителі файлу «" + file + "» (№, ПІП, категорія, всього нараховано):\n";
inline Shown picked(int number, const std::string& teacher) {
    return {"Повідомлення!", "Дані вчителя № " + std::to_string(number) + " «" + teacher +
                                 "» внесено у форму. Виправте потрібне поле й виберіть «Правка → Замінити вчителя» "
                                 "або «Правка → Вилучити вчителя». Замінений блок складається зі ставками, які "
                                 "показує сам блок, а не з розрядів угорі форми; нові розряди й підвищення до всіх "
                                 "вчителів списку застосовує «Правка → Перерахувати список за розрядами форми»."};
}
inline const Shown no_teacher{"Помилка!", "Задайте дані вчителя!"};
inline const std::string created_title = "Тарифікація — файл «" + file + "» — підсумок ще не записано";

inline std::vector<Case> cases() {
    const std::vector<Act> two_added{click("Command1"), type("Text2", "Іваненко"), click("Command2"),
                                     type("Text2", "Петренко"), click("Command2")};
    const auto then = [&two_added](std::vector<Act> more) {
        std::vector<Act> acts = two_added;
        acts.insert(acts.end(), more.begin(), more.end());
        return acts;
    };
    const std::string two_titled = "Тарифікація — файл «" + file +
                                   "» — у файлі вчителів: 2, останній доданий: Петренко — "
                                   "підсумок ще не записано";
    // a replace and a remove keep a copy of the file, which the title and the status name
    const std::string copy = "Тарифікація " + school + " (копія 1).txt";
    // after a correction the title counts the file as the status line does; the last added may be gone
    const auto corrected_titled = [&copy](int teachers) {
        return "Тарифікація — файл «" + file + "» — у файлі вчителів: " + std::to_string(teachers) +
               " — підсумок ще не записано — резервна копія «" + copy + "»";
    };
    const Shown listed{"Повідомлення!",
                       teachers_heading + "1. Іваненко — спеціаліст(1) — 0\n2. Петренко — спеціаліст(1) — 0"};
    return {
        {"create_new_by_its_keys",
         {key("Ctrl+Shift+N")},
         {},
         {{file, "window/created.txt"}},
         created_title,
         "Утворено нову тарифікацію у файлі «" + file + "»: у файлі 0 вчителів, підсумку ще немає",
         "Text2"},
        {"add_by_its_keys",
         {type("Text2", "Іваненко Іван Іванович"), key("Ctrl+Return")},
         {},
         {{file, "window/added.txt"}},
         "Тарифікація — файл «" + file +
             "» — у файлі вчителів: 1, останній доданий: Іваненко Іван Іванович — "
             "підсумок ще не записано",
         "Додано вчителя «Іваненко Іван Іванович» у файл «" + file + "»: у файлі 1 вчитель, підсумку ще немає",
         "Text2",
         {{"Text2", ""}}},
        {"deputy_paid_at_the_deputies_rate",
         {type("Text123", "8058"), type("Text2", "Ткачук Ольга"), tick("Check1"), click("Option2"),
          type("Text9", "100"), click("Command2")},
         {},
         {{file, nullptr, {"Посада: ЗНВР", "Ставка: 8058", "Оклад: 100% = 8058"}, {"Ставка: 2062"}}},
         "Тарифікація — файл «" + file +
             "» — у файлі вчителів: 1, останній доданий: Ткачук Ольга — "
             "підсумок ще не записано",
         "Додано вчителя «Ткачук Ольга» у файл «" + file + "»: у файлі 1 вчитель, підсумку ще немає",
         "Text2",
         {{"Text123", "8058"}, {"Text115", "2062"}}},
        // a slip is asked about before the add writes; «Ні» writes nothing and goes to the first box named
        {"slip_answered_no_writes_nothing",
         {click("Command1"), type("Text2", "Іваненко"), type("Combo1", "Вища"), type("Text10", "2"),
          click("Command2", Reply::No)},
         {{question_title,
           "Перевірте, перш ніж записати вчителя:\n\n— Поле «категорія» (Combo1): «Вища» — не категорія зі списку "
           "(спеціаліст(1), спеціаліст(2), ІІ категорія, І категорія, Вища категорія), тож ставка без надбавок буде "
           "0 грн.\n— Поле «Укр. мова і літ., уроки І ст.» (Text10): «2»: предмет не позначено, тож ці години не "
           "оплачуються.\n\nЗаписати вчителя так? «Ні» нічого не записує й ставить курсор у перше назване поле."}},
         {{file, "window/created.txt"}},
         created_title,
         // the box with the keyboard is marked: the line under the form says why
         "Поле «категорія» (Combo1): «Вища» — не категорія зі списку (спеціаліст(1), спеціаліст(2), ІІ категорія, І "
         "категорія, Вища категорія), тож ставка без надбавок буде 0 грн",
         "Combo1",
         {{"Text2", "Іваненко"}, {"Combo1", "Вища"}, {"Text10", "2"}}},
        {"slip_answered_yes_writes_as_before",
         {type("Text2", "Іваненко"), type("Text10", "2"), click("Command2", Reply::Yes)},
         {{question_title, "Перевірте, перш ніж записати вчителя:\n\n— Поле «Укр. мова і літ., уроки І ст.» (Text10)",
           false}},
         {{file, nullptr, {"Вчитель: Іваненко"}, {"Уроки укр. мови і літ. в І ст.:   2"}}},
         "Тарифікація — файл «" + file +
             "» — у файлі вчителів: 1, останній доданий: Іваненко — підсумок ще не записано",
         "Додано вчителя «Іваненко» у файл «" + file + "»: у файлі 1 вчитель, підсумку ще немає",
         "Text2"},
        // another post of the person, typed into its list and its load's box, stands after the rate
        {"other_post_added",
         {type("Text2", "Іваненко"), type("Combo2", "Вихователь ГПД"), type("Text121", "10"), click("Command2")},
         {},
         {{file,
           nullptr,
           {"Інша посада: вихователь групи продовженого дня", "Ставка:  1397", "Годин на тиждень: 10 з 30"},
           {"Навантаження: 10"}}},
         "Тарифікація — файл «" + file +
             "» — у файлі вчителів: 1, останній доданий: Іваненко — підсумок ще не записано",
         "Додано вчителя «Іваненко» у файл «" + file + "»: у файлі 1 вчитель, підсумку ще немає",
         "Text2",
         {{"Combo2", ""}, {"Text121", ""}}},
        // a post the table of posts does not hold is asked about; «Ні» goes to its list
        {"other_post_not_in_the_table_answered_no",
         {click("Command1"), type("Text2", "Іваненко"), type("Combo2", "Сторож"), type("Text121", "1"),
          click("Command2", Reply::No)},
         {{question_title,
           "Перевірте, перш ніж записати вчителя:\n\n— Поле «інша посада 1» (Combo2): посади «Сторож» немає в "
           "переліку посад: її не оплачено; виберіть посаду зі списку.\n\nЗаписати вчителя так? «Ні» нічого не "
           "записує й ставить курсор у перше назване поле."}},
         {{file, "window/created.txt"}},
         created_title,
         "Поле «інша посада 1» (Combo2): посади «Сторож» немає в переліку посад: її не оплачено; виберіть посаду зі "
         "списку",
         "Combo2",
         {{"Combo2", "Сторож"}, {"Text121", "1"}}},
        // the checking of a ticked subject follows its lessons where the box was left empty; a typed one stays
        {"checking_hours_from_the_lessons",
         {tick("Check5"), type("Text28", "18"), type("Text29", "4"), type("Text56", "2"), key("Ctrl+Shift+U")},
         {},
         {},
         "Тарифікація",
         "Перевірку зошитів вписано за годинами уроків: Математика ІІ ст. — 18.",
         "Text56",
         {{"Text55", "18"}, {"Text56", "2"}, {"Text54", ""}}},
        {"add_without_name",
         {type("Text6", "5"), click("Command2")},
         {no_teacher},
         {},
         "Тарифікація",
         "Вчителя не додано: немає ПІП вчителя. Введене можна повернути: «Правка → Повернути введене».",
         "Text2",
         {{"Text6", ""}}},
        {"message_names_a_box",
         {type("Text2", "Іваненко"), tick("Check2"), type("Text10", "1e400"), click("Command2")},
         {{"Помилка!",
           "Число в полі «Укр. мова і літ., уроки І ст.» (Text10) завелике: суми тарифікації з ним не обчислити. "
           "Виправте його і натисніть кнопку ще раз."}},
         {},
         "Тарифікація",
         "Вчителя не додано: у файл нічого не записано.",
         "Text10"},
        {"take_back",
         {click("Command1"), type("Text2", "Іваненко"), click("Command2"), key("Ctrl+Shift+Backspace")},
         {},
         {{file, "window/created.txt"}},
         created_title,
         "Скасовано вчителя «Іваненко»: його блок прибрано з файлу «" + file +
             "», дані повернуто у форму: у файлі 0 вчителів, підсумку ще немає",
         "Text2",
         {{"Text2", "Іваненко"}}},
        {"restore_after_a_form_without_name",
         {type("Text6", "5"), click("Command2"), key("Ctrl+Shift+R")},
         {no_teacher},
         {},
         "Тарифікація",
         "Повернуто у форму введене раніше.",
         "Text6",
         {{"Text6", "5"}}},
        {"teachers_listed_and_one_picked",
         then({menu("mnuTeachers"), pick(1)}),
         {listed, picked(1, "Іваненко")},
         {},
         two_titled,
         "У форму внесено вчителя № 1 «Іваненко» з файлу «" + file + "»",
         "Text2",
         {{"Text2", "Іваненко"}}},
        {"picked_teacher_replaced",
         then({menu("mnuTeachers"), pick(1), type("Text2", "Іваненко Іван"), key("Ctrl+Shift+E")}),
         {listed,
          picked(1, "Іваненко"),
          {"Повідомлення!", "Вчителя «Іваненко» замінено у файлі «" + file +
                                "». Попередній вміст файлу збережено як «Тарифікація " + school + " (копія 1).txt»."}},
         {{file, nullptr, {"Вчитель: Іваненко Іван\r\n", "Вчитель: Петренко\r\n"}, {"Вчитель: Іваненко\r\n"}}},
         corrected_titled(2),
         "Замінено вчителя «Іваненко Іван» у файлі «" + file +
             "»: у файлі 2 вчителі, підсумку ще немає; попередній "
             "список збережено як «" +
             copy + "»",
         "Text2"},
        {"picked_teacher_removed",
         then({menu("mnuTeachers"), pick(1), menu("mnuRemove")}),
         {listed,
          picked(1, "Іваненко"),
          {"Повідомлення!", "Вчителя «Іваненко» вилучено з файлу «" + file +
                                "». Попередній вміст файлу збережено як «Тарифікація " + school + " (копія 1).txt»."}},
         {{file, nullptr, {"Вчитель: Петренко\r\n"}, {"Вчитель: Іваненко\r\n"}}},
         corrected_titled(1),
         "Вилучено вчителя «Іваненко» з файлу «" + file +
             "»: у файлі 1 вчитель, підсумку ще немає; попередній "
             "список збережено як «" +
             copy + "»",
         "Text2"},
        {"summary_ends_the_program",
         {type("Text2", "Іваненко Іван Іванович"), click("Command1"), click("Command2"), click("Command3")},
         {},
         {{file, "window/summary.txt"}},
         "",
         "",
         "",
         {},
         true},
        {"list_heading_answered",
         {click("Command1"), type("Text2", "Петренко Ольга Іванівна"), type("Text3", "01"), type("Text4", "09"),
          type("Text5", "2026"), click("Command2"), menu("mnuList", answer({{"head", "Коваленко Марія Петрівна"}}))},
         {},
         {{"Тарифікаційний список " + school + ".html", nullptr, {"Коваленко Марія Петрівна"}}},
         "Тарифікація — файл «" + file +
             "» — у файлі вчителів: 1, останній доданий: Петренко Ольга Іванівна — "
             "підсумок ще не записано",
         "Список записано: «Тарифікаційний список " + school +
             ".html» (відкрийте його в браузері); файли "
             "списку — у папці «<data>»",
         "Text2"},
        {"data_folder_answered_with_a_new_folder",
         {type("Text2", "Іваненко Іван"), click("Command2"),
          menu("mnuDataFolder", answer({{"folder", "<data>/Нова папка"}, {"create", true}})),
          type("Text2", "Петренко Петро"), click("Command2")},
         {},
         {{file, nullptr, {"Вчитель: Іваненко Іван\r\n"}, {"Вчитель: Петренко Петро\r\n"}},
          {"Нова папка/" + file, nullptr, {"Вчитель: Петренко Петро\r\n"}}},
         "Тарифікація — файл «" + file +
             "» — у файлі вчителів: 1, останній доданий: Петренко Петро — "
             "підсумок ще не записано",
         "Додано вчителя «Петренко Петро» у файл «" + file + "»: у файлі 1 вчитель, підсумку ще немає",
         "Text2"},
        // the line under the form says where the files go now, and where they stay when the folder is refused
        {"data_folder_made",
         {menu("mnuDataFolder", answer({{"folder", "<data>/Нова папка"}, {"create", true}}))},
         {},
         {},
         "Тарифікація",
         "Створено папку даних «<data>/Нова папка»: файли тарифікації записуються туди.",
         "Text1"},
        {"data_folder_missing_and_not_made",
         {menu("mnuDataFolder", answer({{"folder", "<data>/Немає"}, {"create", false}}))},
         {{"Помилка!",
           "Папки «<data>/Немає» немає, тож папку даних не змінено. Виберіть наявну папку або дозвольте "
           "її створити."}},
         {},
         "Тарифікація",
         "Папку даних не змінено: файли й далі записуються в «<data>».",
         "Text1"},
        {"guide_by_its_key",
         {key("F1")},
         {{"Як працювати", "## Для оператора\n\n**Що робить програма.**", false}},
         {},
         "Тарифікація",
         "",
         "Text1"},
        {"about",
         {menu("mnuAbout")},
         {{"Про програму",
           "Тарифікація, версія 0.1\n\nПрограма, якою школа складає тарифікаційний список.\n\nЛіцензія MIT: програму "
           "можна вільно використовувати, змінювати й поширювати;\nвона надається «як є», без жодних гарантій."}},
         {},
         "Тарифікація",
         "",
         "Text1"},
    };
}

// The text as the table writes it: the data folder "<data>", "\" as "/".
inline std::string as_written(std::string text, const std::filesystem::path& data) {
    const std::string folder = path_to_utf8(data);
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<data>");
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

// A replay's menu line and its answer, for `ReplayAnswers`, the data folder in the answer's texts.
inline std::vector<ReplayAction> answered_menu(const Act& act, const std::filesystem::path& data) {
    std::vector<ReplayAction> lines{{1, ReplayVerb::Menu, act.name, {}, 0, {}}};
    if (!act.answer) return lines;
    DialogAnswer answer = *act.answer;
    for (AnswerField& f : answer.fields)
        if (auto* text = std::get_if<std::string>(&f.value); text && text->starts_with("<data>"))
            *text = path_to_utf8(data / path_from_utf8(text->substr(std::string_view("<data>/").size())));
    lines.push_back({2, ReplayVerb::Answer, act.name, {}, 0, std::move(answer)});
    return lines;
}

// A click and the answer line to its question, when the act gives one.
inline std::vector<ReplayAction> replied_click(const Act& act) {
    std::vector<ReplayAction> lines{{1, ReplayVerb::Click, act.name, {}, 0, {}}};
    if (act.reply) lines.push_back({2, ReplayVerb::Reply, act.name, {}, 0, {}, *act.reply});
    return lines;
}

inline void expect_seen(const Case& c, Seen seen, const std::filesystem::path& data) {
    ASSERT_EQ(seen.messages.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        const Message m{as_written(seen.messages[i].title, data), as_written(seen.messages[i].text, data)};
        EXPECT_EQ(m.title, c.messages[i].title) << "message " << i + 1;
        if (c.messages[i].whole)
            EXPECT_EQ(m.text, c.messages[i].text) << "message " << i + 1;
        else
            EXPECT_TRUE(m.text.starts_with(c.messages[i].text)) << "message " << i + 1 << ": " << m.text;
    }
    EXPECT_EQ(seen.ended, c.ends);
    if (!c.ends) {
        EXPECT_EQ(as_written(seen.title, data), c.title);
        EXPECT_EQ(as_written(seen.status, data), c.status);
        EXPECT_EQ(seen.focus, c.focus);
    }
    ASSERT_EQ(seen.boxes.size(), c.boxes.size());
    for (std::size_t i = 0; i < c.boxes.size(); ++i) EXPECT_EQ(seen.boxes[i], c.boxes[i].second) << c.boxes[i].first;
    for (const FileHolds& f : c.files) {
        const std::filesystem::path path = data / path_from_utf8(f.name);
        const std::string bytes = read_bytes(path);
        EXPECT_FALSE(bytes.empty()) << f.name;
        if (f.golden) {
            EXPECT_TRUE(matches_golden(f.golden, bytes)) << f.name;
        }
        const std::string text = path.extension() == ".txt" ? cp1251_to_utf8(bytes) : bytes;
        for (const std::string& line : f.lines) EXPECT_NE(text.find(line), std::string::npos) << f.name << ": " << line;
        for (const std::string& line : f.not_lines)
            EXPECT_EQ(text.find(line), std::string::npos) << f.name << ": " << line;
    }
}

}  // namespace tariff::testing::behaviour
