#include "form/window_title.h"

#include "number_text/number_text.h"

namespace tariff {

namespace {

constexpr std::string_view dash = " — ";

std::string count_text(std::size_t n) {
    // a count of teachers is far below 10^15, so the number text writes it whole;
    // its leading blank goes
    std::string text = num_to_text(static_cast<double>(n));
    return text.substr(text.find_first_not_of(' '));
}

}  // namespace

std::string window_title(const TitleFacts& facts) {
    std::string title = "Тарифікація";
    if (!facts.school_file.empty()) title.append(dash).append("файл «").append(facts.school_file).append("»");
    if (facts.file_teachers && !facts.school_file.empty()) {
        if (*facts.file_teachers > 0 || facts.teachers_added > 0) {
            title.append(dash).append("у файлі вчителів: ").append(count_text(*facts.file_teachers));
            if (!facts.last_teacher.empty()) title.append(", останній доданий: ").append(facts.last_teacher);
        }
    } else if (facts.teachers_added > 0) {
        title.append(dash).append("додано вчителів: ").append(count_text(facts.teachers_added));
        if (!facts.last_teacher.empty()) title.append(", останній: ").append(facts.last_teacher);
    }
    if (facts.summary_pending) title.append(dash).append("підсумок ще не записано");
    if (!facts.backup_file.empty()) title.append(dash).append("резервна копія «").append(facts.backup_file).append("»");
    return title;
}

std::string close_question(const TitleFacts& facts) {
    return "Підсумок ще не записано: у файл «" + facts.school_file +
           "» це вікно додало вчителів: " + std::to_string(facts.teachers_added) +
           ", а рядків підсумку («Сума всіх зарплат» та інших) після них немає. Файл лишиться, як є: підсумок "
           "можна дописати й пізніше — «Файл → Продовжити тарифікацію…», потім «Підсумок».\n\nЗакрити вікно?";
}

}  // namespace tariff
