#include "sheet/sheet_columns.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "form/lesson_grid.h"
#include "number_text/number_text.h"
#include "sheet/csv_line.h"

namespace tariff {

namespace {

enum class Source {
    Box,     // the text of a box that the block copies
    Tick,    // "так" for a ticked check box
    Post,    // the caption of the chosen post
    Amount,  // a pay item of the entry
};

struct Column {
    std::string header;
    Source source;
    std::string_view control;  // the box or the check box
    std::function<double(const TeacherEntry&)> amount;
};

constexpr std::array<std::string_view, 3> stage_names{"І ст.", "ІІ ст.", "ІІІ ст."};
constexpr std::string_view ticked_text = "так";

// The first letter in capitals: the operator's words for a box start in lower case.
std::string capitalised(std::string text) {
    if (text.empty()) return text;
    auto& first = reinterpret_cast<unsigned char&>(text[0]);
    if (first >= 'a' && first <= 'z') {
        first -= 0x20;
    } else if (text.size() > 1) {
        auto& second = reinterpret_cast<unsigned char&>(text[1]);
        if (first == 0xD0 && second >= 0xB0 && second <= 0xBF) {  // а..п
            second -= 0x20;
        } else if (first == 0xD1 && second >= 0x80 && second <= 0x8F) {  // р..я
            first = 0xD0;
            second += 0x20;
        } else if (first == 0xD1 && second >= 0x94 && second <= 0x97) {  // є, і, ї and ѕ
            first = 0xD0;
            second -= 0x10;
        } else if (first == 0xD2 && second == 0x91) {  // ґ
            second = 0x90;
        }
    }
    return text;
}

std::vector<Column> build_columns() {
    std::vector<Column> columns;
    auto box = [&](std::string_view name, const std::string& header = {}) {
        columns.push_back({capitalised(header.empty() ? control(name).what : header), Source::Box, name, {}});
    };
    auto tick = [&](std::string_view check) { columns.push_back({control(check).caption, Source::Tick, check, {}}); };
    auto amount = [&](std::string header, std::function<double(const TeacherEntry&)> pay) {
        columns.push_back({capitalised(std::move(header)), Source::Amount, {}, std::move(pay)});
    };
    // the hours of each stage and their pay, as the block pairs them
    auto stages = [&](const std::array<std::string_view, 3>& boxes, const std::string& subject,
                      std::string_view pay_words, auto pay_of) {
        for (std::size_t s = 0; s < 3; ++s) {
            box(boxes[s]);
            amount(subject + ", " + std::string(pay_words) + " " + std::string(stage_names[s]),
                   [pay_of, s](const TeacherEntry& e) { return pay_of(e)[s]; });
        }
    };

    for (const char* name : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Combo1"}) box(name);
    tick("Check20");
    amount("ставка", [](const TeacherEntry& e) { return e.working_rate; });
    tick("Check34");
    amount("оплата класного керівника", [](const TeacherEntry& e) { return e.items.class_teacher; });
    columns.push_back({"Посада", Source::Post, {}, {}});
    box("Text115", "ставка посади, розряд 15");
    box("Text9");
    amount("оклад", [](const TeacherEntry& e) { return e.items.post_salary; });

    const auto rows = lesson_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LessonRow& row = rows[i];
        const std::string subject(row.caption);
        stages(row.stage_boxes, subject, "оплата уроків",
               [i](const TeacherEntry& e) { return e.items.lessons.subjects[i]; });
        if (!row.has_checking()) continue;
        const std::array<std::string_view, 3> checking{row.checking[0].box, row.checking[1].box, row.checking[2].box};
        stages(checking, subject, "оплата перевірки зошитів",
               [i](const TeacherEntry& e) { return e.items.checking.subjects[i]; });
    }
    box(OtherSubject::name_box);
    stages(OtherSubject::stage_boxes, "Інше", "оплата уроків",
           [](const TeacherEntry& e) { return e.items.lessons.other; });
    box(PrimaryClasses::box);
    amount("початкові класи, оплата уроків І ст.", [](const TeacherEntry& e) { return e.items.lessons.primary; });
    amount("початкові класи, оплата перевірки зошитів", [](const TeacherEntry& e) { return e.items.checking.primary; });

    box("Text16");
    amount("оплата гурткової роботи", [](const TeacherEntry& e) { return e.items.duties.club; });
    box("Text17");
    amount("оплата спортивної масової роботи", [](const TeacherEntry& e) { return e.items.duties.sports; });
    box("Text18");
    amount("оплата за кабінет", [](const TeacherEntry& e) { return e.items.duties.cabinet; });
    box("Text19");
    amount("оплата додаткової роботи", [](const TeacherEntry& e) { return e.items.duties.additional; });

    amount("основна оплата", [](const TeacherEntry& e) { return e.base_pay; });
    box("Text116", "престиж, %");
    amount("оплата за престиж", [](const TeacherEntry& e) { return e.items.supplements.prestige; });
    amount("надбавка за стаж", [](const TeacherEntry& e) { return e.items.supplements.seniority; });
    amount("всього нараховано", [](const TeacherEntry& e) { return e.total_accrued; });
    return columns;
}

const std::vector<Column>& sheet_columns() {
    static const std::vector<Column> columns = build_columns();
    return columns;
}

// The text the block copied from each control, by the control's index: a
// row has a column for most of the boxes, so each is found without a search.
std::vector<const std::string*> shown_texts(const TeacherEntry& entry) {
    std::vector<const std::string*> texts(controls().size(), nullptr);
    for (const ShownText& shown : entry.shown)
        if (const auto i = control_index(shown.box); i && !texts[*i]) texts[*i] = &shown.text;
    return texts;
}

std::string shown_text(const std::vector<const std::string*>& texts, std::string_view box) {
    const auto i = control_index(box);
    return i && texts[*i] ? *texts[*i] : std::string();
}

std::string chosen_post(const Form& form) {
    for (const Control& c : controls())
        if (c.kind == Kind::OptionButton && form.ticked(c.name)) return c.caption;
    return {};
}

}  // namespace

std::vector<std::string> sheet_header() {
    std::vector<std::string> header;
    for (const Column& c : sheet_columns()) header.push_back(c.header);
    return header;
}

std::vector<std::string> sheet_fields(const TeacherEntry& entry, const Form& form) {
    std::vector<std::string> fields;
    const std::vector<const std::string*> texts = shown_texts(entry);
    for (const Column& c : sheet_columns()) {
        switch (c.source) {
            case Source::Box: fields.push_back(typed_cell(shown_text(texts, c.control))); break;
            case Source::Tick: fields.emplace_back(form.ticked(c.control) ? ticked_text : ""); break;
            case Source::Post: fields.push_back(chosen_post(form)); break;
            case Source::Amount: fields.push_back(amount_text(c.amount(entry))); break;
        }
    }
    return fields;
}

// made once: every add passes it on, in case the spreadsheet is new
std::string sheet_opening() {
    static const std::string opening = std::string(utf8_bom) + csv_line(sheet_header());
    return opening;
}

std::string sheet_row(const TeacherEntry& entry, const Form& form) { return csv_line(sheet_fields(entry, form)); }

std::string amount_text(double amount) {
    std::string text = num_to_text(amount);
    if (text.starts_with(' ')) text.erase(0, 1);
    return text;
}

}  // namespace tariff
