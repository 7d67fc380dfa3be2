#include "sheet/sheet_columns.h"

#include <algorithm>
#include <array>
#include <cstring>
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
    Number,  // the same, of a field the pay rules read as a number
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
    int extra = -1;  // the extra it belongs to, or none
};

constexpr std::string_view ticked_text = "так";

// The first letter in capitals: the operator's words for a box start in lower case.
std::string capitalised(std::string text) {
    if (text.empty()) return text;
    // The text is UTF-8, so the letter is changed byte by byte. The capital takes as many bytes as
    // the small letter, and the length stays the same.
    auto& first = reinterpret_cast<unsigned char&>(text[0]);
    if (first >= 'a' && first <= 'z') {
        first -= 0x20;
    } else if (text.size() > 1) {
        auto& second = reinterpret_cast<unsigned char&>(text[1]);
        if (first == 0xD0 && second >= 0xB0 && second <= 0xBF) {  // а..п
            // The capitals А..П are D0 90 to D0 9F, so the first byte stays: "п", D0 BF, becomes
            // "П", D0 9F.
            second -= 0x20;
        } else if (first == 0xD1 && second >= 0x80 && second <= 0x8F) {  // р..я
            // The capitals Р..Я lie under the other first byte, at D0 A0 to D0 AF: "с", D1 81,
            // becomes "С", D0 A1.
            first = 0xD0;
            second += 0x20;
        } else if (first == 0xD1 && second >= 0x94 && second <= 0x97) {  // є, і, ї and ѕ
            // These capitals are D0 84 to D0 87: "і", D1 96, becomes "І", D0 86.
            first = 0xD0;
            second -= 0x10;
        } else if (first == 0xD2 && second == 0x91) {  // ґ
            second = 0x90;
        }
    }
    return text;
}

using Pay = std::function<double(const TeacherFigures&)>;

// The fields whose texts the pay rules read as numbers: the years of service,
// the post's rate and percentage, the hours and the percentages of duties and
// prestige.
bool read_as_number(Field f) {
    switch (f.kind) {
        case FieldKind::Service: return f.index == 0;
        case FieldKind::PostRate:
        case FieldKind::PostPercent:
        case FieldKind::SubjectHours:
        case FieldKind::SubjectChecking:
        case FieldKind::OtherHours:
        case FieldKind::PrimaryHours:
        case FieldKind::DutyText:
        case FieldKind::ClassPupils:
        case FieldKind::OtherPostLoad:
        case FieldKind::PrestigePercent: return true;
        default: return false;
    }
}

// "-?digits[(.|,)digits]" or "-?.digits": a typed number, which the column
// gives as the number the pay rules read from it ("1,5" hours were read as 1).
bool typed_number(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t mark = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, mark);
    const std::string_view decimals = mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
    const auto digits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    // An empty part passes here, since all_of holds for nothing; the returns below settle those
    // cases. "5." fails for want of decimals, ".5" passes, ",5" does not, and a lone "-" is no
    // number.
    if (!digits(whole) || !digits(decimals)) return false;
    if (mark == std::string_view::npos) return !whole.empty();
    return !decimals.empty() && (!whole.empty() || text[mark] == '.');
}

// A number is shown as text_to_num reads it, not as it was typed. Other texts, the empty one among
// them, go to typed_cell, so an empty box gives an empty cell and not a zero.
std::string number_cell(std::string_view typed) {
    return typed_number(typed) ? comma_amount(amount_text(text_to_num(typed))) : typed_cell(typed);
}

// The columns in the order of the block's lines.
class ColumnList {
public:
    std::vector<Column> columns;
    int extra = -1;  // of the columns added now

    void text(Field f, const std::string& header = {}) {
        columns.push_back({capitalised(header.empty() ? field_words(f) : header),
                           read_as_number(f) ? Source::Number : Source::Text,
                           f,
                           nullptr,
                           {},
                           extra});
    }
    void tick(std::string_view caption, bool TeacherInput::*ticked) {
        columns.push_back({std::string(caption), Source::Tick, {}, ticked, {}, extra});
    }
    void post() { columns.push_back({"Посада", Source::Post, {}, nullptr, {}, extra}); }
    void amount(std::string header, Pay pay) {
        columns.push_back({capitalised(std::move(header)), Source::Amount, {}, nullptr, std::move(pay), extra});
    }
    // the hours of each stage and their pay, as the block pairs them
    template <typename PayOf>
    void stages(FieldKind kind, std::size_t subject, const std::string& caption, std::string_view pay_words,
                PayOf pay_of) {
        for (std::size_t s = 0; s < 3; ++s) {
            text(field(kind, subject, s));
            amount(caption + ", " + std::string(pay_words) + " " + std::string(stage_names[s]),
                   [pay_of, s](const TeacherFigures& f) { return pay_of(f)[s]; });
        }
    }
};

void add_teacher_columns(ColumnList& c) {
    c.text(field(FieldKind::Name));
    for (std::size_t i = 0; i < 3; ++i) c.text(field(FieldKind::ServiceDate, i));
    for (std::size_t i = 0; i < 3; ++i) c.text(field(FieldKind::Service, i));
    c.text(field(FieldKind::Category));
    c.tick(senior_caption, &TeacherInput::senior);
    c.extra = sheet_methodist_extra;
    c.tick(methodist_caption, &TeacherInput::methodist);
    c.extra = -1;
    c.amount("ставка", [](const TeacherFigures& f) { return f.working_rate; });
    c.tick(class_teacher_caption, &TeacherInput::class_teacher);
    c.extra = sheet_pupils_extra;
    c.text(field(FieldKind::ClassPupils));
    c.extra = -1;
    c.amount("оплата класного керівника", [](const TeacherFigures& f) { return f.items.class_teacher; });
    c.post();
    c.text(field(FieldKind::PostRate), "ставка посади, розряд 15");
    c.text(field(FieldKind::PostPercent));
    c.amount("оклад", [](const TeacherFigures& f) { return f.items.post_salary; });
}

void add_lesson_columns(ColumnList& c) {
    // A subject takes six columns, or twelve when it has checking: its lesson columns, then its
    // checking columns.
    for (std::size_t i = 0; i < subject_count; ++i) {
        const std::string caption(subjects[i].caption);
        c.stages(FieldKind::SubjectHours, i, caption, "оплата уроків",
                 [i](const TeacherFigures& f) { return f.items.lessons.subjects[i]; });
        if (!subjects[i].checking) continue;
        // Checking pay has an index of its own, worked out once when the column is made and asked
        // for just those subjects that passed the test above.
        c.stages(FieldKind::SubjectChecking, i, caption, "оплата перевірки зошитів",
                 [k = checking_index(i)](const TeacherFigures& f) { return f.items.checking.subjects[k]; });
    }
    c.text(field(FieldKind::OtherName));
    // There is a single "Інше" entry, so the subject index is 0 and its pay is indexed by stage
    // alone.
    c.stages(FieldKind::OtherHours, 0, "Інше", "оплата уроків",
             [](const TeacherFigures& f) { return f.items.lessons.other; });
    c.text(field(FieldKind::PrimaryHours));
    c.amount("початкові класи, оплата уроків І ст.", [](const TeacherFigures& f) { return f.items.lessons.primary; });
    c.amount("початкові класи, оплата перевірки зошитів",
             [](const TeacherFigures& f) { return f.items.checking.primary; });
}

void add_duty_and_total_columns(ColumnList& c) {
    for (std::size_t d = 0; d < duty_count; ++d) {
        c.extra = sheet_duty_extra(d);
        // a tick alone shows nothing typed: its pay is its column
        if (duties[d].box != DutyBox::Tick) c.text(field(FieldKind::DutyText, d));
        c.amount(std::string(duties[d].sheet_pay), [d](const TeacherFigures& f) { return f.items.duties[d]; });
    }
    c.extra = -1;

    c.amount("основна оплата", [](const TeacherFigures& f) { return f.base_pay; });
    c.text(field(FieldKind::PrestigePercent), "престиж, %");
    c.amount("оплата за престиж", [](const TeacherFigures& f) { return f.items.supplements.prestige; });
    c.amount("надбавка за стаж", [](const TeacherFigures& f) { return f.items.supplements.seniority; });
    c.amount("всього нараховано", [](const TeacherFigures& f) { return f.total_accrued; });
}

void add_other_post_columns(ColumnList& c) {
    c.extra = sheet_other_posts_extra;
    for (std::size_t r = 0; r < other_post_rows; ++r) {
        c.text(field(FieldKind::OtherPost, r));
        c.text(field(FieldKind::OtherPostLoad, r));
        c.amount("оплата іншої посади " + std::to_string(r + 1),
                 [r](const TeacherFigures& f) { return f.items.other_posts[r]; });
    }
    c.extra = -1;
}

std::vector<Column> build_columns() {
    ColumnList list;
    add_teacher_columns(list);
    add_lesson_columns(list);
    add_duty_and_total_columns(list);
    add_other_post_columns(list);
    return std::move(list.columns);
}

// The table is built at the first call and shared afterwards, so what the columns capture must not
// depend on one teacher.
const std::vector<Column>& sheet_columns() {
    static const std::vector<Column> columns = build_columns();
    return columns;
}

// The text the block copied first from each field, by the field's key: a row
// has a column for most of them, so each is found without a search.
std::vector<const std::string*> shown_texts(const std::vector<ShownText>& shown) {
    std::vector<const std::string*> texts(field_key_count, nullptr);
    for (const ShownText& s : shown) {
        // a deputy paid at the deputies' own rate shows it in the posts' rate column
        const Field f = s.field.kind == FieldKind::DeputiesRate ? field(FieldKind::PostRate) : s.field;
        if (const std::size_t key = field_key(f); !texts[key]) texts[key] = &s.text;
    }
    return texts;
}

// No chosen post, or a number past the end of the list, gives an empty cell.
std::string chosen_post(const TeacherInput& teacher) {
    return teacher.post && *teacher.post < posts.size() ? std::string(posts[*teacher.post].caption) : std::string();
}

}  // namespace

std::vector<std::string> sheet_header(SheetExtras shown) {
    std::vector<std::string> header;
    for (const Column& c : sheet_columns())
        if (c.extra < 0 || shown[static_cast<std::size_t>(c.extra)]) header.push_back(c.header);
    return header;
}

std::vector<bool> sheet_amount_columns() {
    std::vector<bool> amounts;
    for (const Column& c : sheet_columns())
        if (c.extra < 0) amounts.push_back(c.source == Source::Amount);
    return amounts;
}

std::vector<bool> sheet_number_columns() {
    std::vector<bool> numbers;
    for (const Column& c : sheet_columns())
        if (c.extra < 0) numbers.push_back(c.source == Source::Amount || c.source == Source::Number);
    return numbers;
}

namespace {

// Each shown column's cell of a row, in order, to `take` with its column: a
// view valid for the call alone.
template <typename Take>
void each_sheet_cell(const RowFigures& figures, const TeacherInput& teacher, SheetExtras shown, Take take) {
    const std::vector<const std::string*> texts = shown_texts(figures.shown);
    std::string cell;
    for (const Column& c : sheet_columns()) {
        if (c.extra >= 0 && !shown[static_cast<std::size_t>(c.extra)]) continue;
        switch (c.source) {
            case Source::Text:
            case Source::Number: {
                const std::string* shown_text = texts[field_key(c.field)];
                const std::string_view typed = shown_text ? std::string_view(*shown_text) : std::string_view();
                take(c, std::string_view(c.source == Source::Number ? number_cell(typed) : typed_cell(typed)));
                break;
            }
            case Source::Tick: take(c, teacher.*c.tick ? ticked_text : std::string_view()); break;
            case Source::Post: take(c, std::string_view(chosen_post(teacher))); break;
            case Source::Amount:
                cell.clear();
                append_comma_amount(cell, num_to_text(c.amount(figures)));
                take(c, std::string_view(cell));
                break;
        }
    }
}

}  // namespace

std::vector<std::string> sheet_fields(const RowFigures& figures, const TeacherInput& teacher, SheetExtras shown) {
    std::vector<std::string> fields;
    fields.reserve(sheet_columns().size());
    each_sheet_cell(figures, teacher, shown, [&](const Column&, std::string_view cell) { fields.emplace_back(cell); });
    return fields;
}

// made once each: every add passes it on, in case the spreadsheet is new
std::string sheet_opening(SheetExtras shown) {
    static const std::string plain = csv_opening(sheet_header());
    static const std::string every = csv_opening(sheet_header(every_sheet_extra));
    if (shown.none()) return plain;
    if (shown.all()) return every;
    return csv_opening(sheet_header(shown));
}

std::string sheet_row(const RowFigures& figures, const TeacherInput& teacher, SheetExtras shown, SheetExtras* shows) {
    // written field by field into the one record, as csv_line joins them
    std::string line;
    line.reserve(1024);
    bool first = true;
    each_sheet_cell(figures, teacher, shown, [&](const Column& c, std::string_view cell) {
        if (!first) line += ';';
        first = false;
        const std::size_t at = line.size();
        append_csv_field(line, cell);
        // as finished_sheet reads the field back
        const std::string_view field = std::string_view(line).substr(at);
        if (shows && c.extra >= 0 && !field.empty() && field != "0") shows->set(static_cast<std::size_t>(c.extra));
    });
    line += "\r\n";
    return line;
}

namespace {

// The fields of one record as written, quotes and all, and where it ends.
std::size_t raw_fields(std::string_view text, std::size_t at, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t start = at;
    bool quoted = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ';') {
            fields.push_back(text.substr(start, at - start));
            start = at + 1;
        } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            fields.push_back(text.substr(start, at - start));
            return at + 2;
        }
    }
    fields.push_back(text.substr(start));
    return at;
}

}  // namespace

std::string finished_sheet(std::string full) {
    const std::string& every = sheet_opening(every_sheet_extra);
    if (!full.starts_with(every)) return full;
    const std::vector<Column>& columns = sheet_columns();
    SheetExtras shown;
    std::vector<std::string_view> fields;
    for (std::size_t at = every.size(); at < full.size();) {
        at = raw_fields(full, at, fields);
        for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i)
            if (columns[i].extra >= 0 && !fields[i].empty() && fields[i] != "0")
                shown.set(static_cast<std::size_t>(columns[i].extra));
    }
    return finished_sheet(std::move(full), shown);
}

// In place: every record keeps a subsequence of its fields, so what is
// written never overtakes what is still to be read, and the sheet is held once.
std::string finished_sheet(std::string full, SheetExtras shown) {
    const std::string& every = sheet_opening(every_sheet_extra);
    if (!full.starts_with(every) || shown.all()) return full;
    const std::vector<Column>& columns = sheet_columns();
    std::vector<std::string_view> fields;
    const auto kept = [&](std::size_t i) {
        return i >= columns.size() || columns[i].extra < 0 || shown[static_cast<std::size_t>(columns[i].extra)];
    };
    const std::string opening = sheet_opening(shown);
    full.replace(0, opening.size(), opening);
    std::size_t written = opening.size();
    const auto put = [&](const char* from, std::size_t size) {
        std::memmove(full.data() + written, from, size);
        written += size;
    };
    for (std::size_t at = every.size(); at < full.size();) {
        at = raw_fields(full, at, fields);
        bool first = true;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!kept(i)) continue;
            if (!first) put(";", 1);
            put(fields[i].data(), fields[i].size());
            first = false;
        }
        put("\r\n", 2);
    }
    full.resize(written);
    return full;
}

SheetExtras sheet_extras_of(const TeacherInput& teacher) {
    SheetExtras shown;
    shown.set(sheet_methodist_extra, teacher.methodist);
    shown.set(sheet_pupils_extra, teacher.class_teacher && !teacher.class_pupils.empty());
    shown.set(sheet_other_posts_extra, std::ranges::any_of(teacher.other_posts, &OtherPostInput::filled));
    for (std::size_t d = 0; d < duty_count; ++d)
        if (duties[d].column_when_paid && duty_paid(d, teacher.duties[d]))
            shown.set(static_cast<std::size_t>(sheet_duty_extra(d)));
    return shown;
}

std::string amount_text(double amount) {
    // One leading space is dropped where num_to_text leaves one. The decimal point stays, so a
    // cell still needs comma_amount.
    std::string text = num_to_text(amount);
    if (text.starts_with(' ')) text.erase(0, 1);
    return text;
}

}  // namespace tariff
