#include "sheet/sheet_columns.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "number_text/number_text.h"
#include "sheet/csv_line.h"
#include "teacher/field_words.h"
#include "teacher/posts.h"
#include "teacher/subjects.h"

namespace tariff {

namespace {

enum class Source {
    Text,    // the text of a field that the block copies
    Tick,    // "так" for a ticked box
    Post,    // the caption of the chosen post
    Amount,  // a pay item of the block
};

struct Column {
    std::string header;
    Source source;
    Field field{};
    bool TeacherInput::*tick = nullptr;
    std::function<double(const TeacherFigures&)> amount;
};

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
    auto text = [&](Field f, const std::string& header = {}) {
        columns.push_back({capitalised(header.empty() ? field_words(f) : header), Source::Text, f, nullptr, {}});
    };
    auto tick = [&](std::string_view caption, bool TeacherInput::*ticked) {
        columns.push_back({std::string(caption), Source::Tick, {}, ticked, {}});
    };
    auto amount = [&](std::string header, std::function<double(const TeacherFigures&)> pay) {
        columns.push_back({capitalised(std::move(header)), Source::Amount, {}, nullptr, std::move(pay)});
    };
    // the hours of each stage and their pay, as the block pairs them
    auto stages = [&](FieldKind kind, std::size_t subject, const std::string& caption, std::string_view pay_words,
                      auto pay_of) {
        for (std::size_t s = 0; s < 3; ++s) {
            text(field(kind, subject, s));
            amount(caption + ", " + std::string(pay_words) + " " + std::string(stage_names[s]),
                   [pay_of, s](const TeacherFigures& f) { return pay_of(f)[s]; });
        }
    };

    text(field(FieldKind::Name));
    for (std::size_t i = 0; i < 3; ++i) text(field(FieldKind::ServiceDate, i));
    for (std::size_t i = 0; i < 3; ++i) text(field(FieldKind::Service, i));
    text(field(FieldKind::Category));
    tick(senior_caption, &TeacherInput::senior);
    amount("ставка", [](const TeacherFigures& f) { return f.working_rate; });
    tick(class_teacher_caption, &TeacherInput::class_teacher);
    amount("оплата класного керівника", [](const TeacherFigures& f) { return f.items.class_teacher; });
    columns.push_back({"Посада", Source::Post, {}, nullptr, {}});
    text(field(FieldKind::PostRate), "ставка посади, розряд 15");
    text(field(FieldKind::PostPercent));
    amount("оклад", [](const TeacherFigures& f) { return f.items.post_salary; });

    for (std::size_t i = 0; i < subject_count; ++i) {
        const std::string caption(subjects[i].caption);
        stages(FieldKind::SubjectHours, i, caption, "оплата уроків",
               [i](const TeacherFigures& f) { return f.items.lessons.subjects[i]; });
        if (!subjects[i].checking) continue;
        stages(FieldKind::SubjectChecking, i, caption, "оплата перевірки зошитів",
               [c = checking_index(i)](const TeacherFigures& f) { return f.items.checking.subjects[c]; });
    }
    text(field(FieldKind::OtherName));
    stages(FieldKind::OtherHours, 0, "Інше", "оплата уроків",
           [](const TeacherFigures& f) { return f.items.lessons.other; });
    text(field(FieldKind::PrimaryHours));
    amount("початкові класи, оплата уроків І ст.", [](const TeacherFigures& f) { return f.items.lessons.primary; });
    amount("початкові класи, оплата перевірки зошитів",
           [](const TeacherFigures& f) { return f.items.checking.primary; });

    text(field(FieldKind::ClubHours));
    amount("оплата гурткової роботи", [](const TeacherFigures& f) { return f.items.duties.club; });
    text(field(FieldKind::SportsPercent));
    amount("оплата спортивної масової роботи", [](const TeacherFigures& f) { return f.items.duties.sports; });
    text(field(FieldKind::CabinetPercent));
    amount("оплата за кабінет", [](const TeacherFigures& f) { return f.items.duties.cabinet; });
    text(field(FieldKind::AdditionalPercent));
    amount("оплата додаткової роботи", [](const TeacherFigures& f) { return f.items.duties.additional; });

    amount("основна оплата", [](const TeacherFigures& f) { return f.base_pay; });
    text(field(FieldKind::PrestigePercent), "престиж, %");
    amount("оплата за престиж", [](const TeacherFigures& f) { return f.items.supplements.prestige; });
    amount("надбавка за стаж", [](const TeacherFigures& f) { return f.items.supplements.seniority; });
    amount("всього нараховано", [](const TeacherFigures& f) { return f.total_accrued; });
    return columns;
}

const std::vector<Column>& sheet_columns() {
    static const std::vector<Column> columns = build_columns();
    return columns;
}

// The text the block copied first from each field, by the field's key: a row
// has a column for most of them, so each is found without a search.
std::vector<const std::string*> shown_texts(const std::vector<ShownText>& shown) {
    std::vector<const std::string*> texts(field_key_count, nullptr);
    for (const ShownText& s : shown)
        if (const std::size_t key = field_key(s.field); !texts[key]) texts[key] = &s.text;
    return texts;
}

std::string chosen_post(const TeacherInput& teacher) {
    return teacher.post && *teacher.post < posts.size() ? std::string(posts[*teacher.post].caption) : std::string();
}

}  // namespace

std::vector<std::string> sheet_header() {
    std::vector<std::string> header;
    for (const Column& c : sheet_columns()) header.push_back(c.header);
    return header;
}

std::vector<std::string> sheet_fields(const TeacherFigures& figures, const TeacherInput& teacher) {
    std::vector<std::string> fields;
    fields.reserve(sheet_columns().size());
    const std::vector<const std::string*> texts = shown_texts(figures.shown);
    for (const Column& c : sheet_columns()) {
        switch (c.source) {
            case Source::Text: {
                const std::string* shown = texts[field_key(c.field)];
                fields.push_back(typed_cell(shown ? *shown : std::string()));
                break;
            }
            case Source::Tick: fields.emplace_back(teacher.*c.tick ? ticked_text : ""); break;
            case Source::Post: fields.push_back(chosen_post(teacher)); break;
            case Source::Amount: fields.push_back(amount_text(c.amount(figures))); break;
        }
    }
    return fields;
}

// made once: every add passes it on, in case the spreadsheet is new
std::string sheet_opening() {
    static const std::string opening = std::string(utf8_bom) + csv_line(sheet_header());
    return opening;
}

std::string sheet_row(const TeacherFigures& figures, const TeacherInput& teacher) {
    return csv_line(sheet_fields(figures, teacher));
}

std::string amount_text(double amount) {
    std::string text = num_to_text(amount);
    if (text.starts_with(' ')) text.erase(0, 1);
    return text;
}

}  // namespace tariff
