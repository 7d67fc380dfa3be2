#include "form/control_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "form/lesson_grid.h"
#include "form/rates_dialog.h"
#include "form/teacher_binding.h"
#include "teacher/categories.h"
#include "teacher/field_words.h"
#include "teacher/other_posts.h"
#include "teacher/posts.h"
#include "teacher/teacher_input.h"

namespace tariff {

namespace {

constexpr Font small{8.25};
constexpr Font medium{9.75};
constexpr Font medium_bold{9.75, true};
constexpr Font large_bold{12, true};
constexpr Font name_font{13.5};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Columns of the lesson grid, in twips from the frame's left edge.
struct GridColumns {
    int subject, subject_width;
    std::array<int, 3> stages, checking;
    int header_top, first_row_top;
    double row_step;
};
constexpr GridColumns left_half{240, 1620, {1920, 2400, 2880}, {3480, 3960, 4440}, 240, 480, 5760.0 / 13};
constexpr GridColumns right_half{5040, 2460, {7560, 8040, 8520}, {9120, 9600, 10080}, 360, 600, 440};
constexpr int grid_box_width = 465;
constexpr int grid_box_height = 345;
constexpr int header_height = 240;  // ends where the first row begins

const GridColumns& columns(GridHalf half) { return half == GridHalf::Left ? left_half : right_half; }

int row_top(GridHalf half, int row) {
    const GridColumns& c = columns(half);
    return c.first_row_top + static_cast<int>((row - 1) * c.row_step);
}

std::string words_of(std::string_view box) {
    const auto f = field_of(box);
    return f ? field_words(*f) : std::string();
}

class TableBuilder {
public:
    std::vector<Control> controls;

    Control& add(std::string name, Kind kind, std::string caption, Geometry g, Font font) {
        controls.push_back({std::move(name),
                            kind,
                            std::move(caption),
                            g,
                            Container::Window,
                            font,
                            true,
                            true,
                            Background::Standard,
                            false,
                            {},
                            {}});
        return controls.back();
    }
    // a box's words are those of the field it holds
    Control& box(std::string name, Geometry g, Font font) {
        Control& c = add(std::move(name), Kind::TextBox, "", g, font);
        c.what = words_of(c.name);
        return c;
    }
    Control& grid(std::string name, Kind kind, std::string caption, Geometry g) {
        Control& c = add(std::move(name), kind, std::move(caption), g, small);
        c.container = Container::Frame1;
        return c;
    }
    Control& grid_box(std::string_view name, GridHalf half, int row, int left) {
        Control& c =
            grid(std::string(name), Kind::TextBox, "", {left, row_top(half, row), grid_box_width, grid_box_height});
        c.what = words_of(c.name);
        return c;
    }
};

void add_rate_scale(TableBuilder& t) {
    t.add("Label8", Kind::Label, rate_strip_caption(caption_grades), {240, 165, 10560, 240}, small);
    // the defaults are those of the rate scale itself
    const RateScale defaults;
    struct RateBox {
        const char* name;
        int left;
        const std::string& value;
    };
    const RateBox rate_boxes[] = {
        {"Text110", 3000, defaults.category_rates[0]}, {"Text111", 4080, defaults.category_rates[1]},
        {"Text112", 5160, defaults.category_rates[2]}, {"Text113", 6120, defaults.category_rates[3]},
        {"Text114", 7080, defaults.category_rates[4]}, {"Text115", 8160, defaults.post_rate},
        {"Text116", 9840, defaults.prestige_percent},
    };
    for (const RateBox& r : rate_boxes) t.box(r.name, {r.left, 120, 615, 285}, small).caption = r.value;
    // the raise of the base salaries, empty by default: a caption of its own beside the prestige percentage
    t.add("Label21", Kind::Label, "Підвищення:" + blanks(15) + "%", {10920, 165, 2280, 240}, small);
    t.box("Text117", {12360, 120, 615, 285}, small).caption = defaults.raise_percent;
    // the deputy heads' own rate, empty by default: they are paid at Text115 then
    t.add("Label22", Kind::Label, "Заступники:", {13260, 165, 1000, 240}, small);
    t.box("Text123", {14280, 120, 615, 285}, small).caption = defaults.deputies_rate;
}

void add_header(TableBuilder& t) {
    t.add("Label1", Kind::Label, "Назва школи:", {480, 660, 1740, 300}, large_bold);
    t.box("Text1", {2280, 600, 5295, 405}, window_font).caption = "ЗОШ І - ІІІ ст. смт Зорелуг";
    t.add("Command1", Kind::CommandButton, "Утворити нову тарифікацію", {8280, 600, 4335, 495}, medium);
    t.add("Label2", Kind::Label, "Введіть повністю ПІП вчителя:", {1920, 1200, 4200, 300}, medium);
    t.box("Text2", {600, 1560, 6615, 420}, name_font).centred = true;
    t.add("Label10", Kind::Label, "Категорія:", {7680, 1600, 2280, 320}, window_font);
    Control& category =
        t.add("Combo1", Kind::ComboBox, std::string(categories[0].text), {10080, 1560, 2415, 360}, medium);
    category.what = words_of("Combo1");
    for (const Category& c : categories) category.items.push_back(c.text);
    t.add("Check20", Kind::CheckBox, std::string(senior_caption), {7560, 2040, 2280, 300}, medium);
    t.add("Check36", Kind::CheckBox, std::string(methodist_caption), {9960, 2040, 2280, 300}, medium);
    t.add("Check37", Kind::CheckBox, "Сертифікований вчитель", {9960, 2400, 2760, 300}, medium);
    t.add("Label3", Kind::Label, "Стаж роботи станом на" + blanks(10) + "." + blanks(7) + "." + blanks(11) + "складає:",
          {360, 2430, 6600, 300}, medium_bold);
    t.box("Text3", {3480, 2400, 555, 315}, medium);
    t.box("Text4", {4200, 2400, 495, 315}, medium);
    t.box("Text5", {4800, 2400, 735, 315}, medium);
    t.add("Check34", Kind::CheckBox, std::string(class_teacher_caption), {7560, 2760, 2280, 300}, medium);
    t.add("Label41", Kind::Label, "Учнів у класі:", {9960, 2790, 1440, 255}, small).visible = false;
    t.box("Text118", {11400, 2760, 555, 285}, small).visible = false;
    t.add("Label4", Kind::Label, blanks(10) + "років" + blanks(12) + "місяців" + blanks(13) + "днів",
          {1440, 3030, 5400, 300}, medium);
    t.box("Text6", {1320, 3000, 495, 315}, medium);
    t.box("Text7", {2880, 3000, 495, 315}, medium);
    t.box("Text8", {4800, 3000, 495, 315}, medium);
}

void add_left_column(TableBuilder& t) {
    t.add("Check1", Kind::CheckBox, "Адміністративна робота", {120, 3480, 2760, 300}, small);
    constexpr std::array<int, posts.size()> post_tops{3960, 4440, 5040, 5640, 6240};
    for (std::size_t i = 0; i < posts.size(); ++i)
        t.add(std::string(post_options()[i]), Kind::OptionButton, std::string(posts[i].caption),
              {240, post_tops[i], 2640, 300}, small)
            .enabled = false;
    t.box("Text9", {240, 6780, 555, 285}, small).visible = false;
    t.add("Label5", Kind::Label, "% ставки", {840, 6810, 1000, 255}, small).visible = false;
    t.add("Check29", Kind::CheckBox, "Гурткова робота", {480, 7200, 2400, 300}, small);
    t.add("Label11", Kind::Label, "Годин:", {360, 7710, 900, 255}, small).visible = false;
    t.box("Text16", {1320, 7680, 615, 285}, small).visible = false;
    t.add("Check31", Kind::CheckBox, "гурткова освіта", {360, 8160, 2400, 240}, small).visible = false;
    t.add("Check30", Kind::CheckBox, "Спортивна масова робота", {360, 8400, 2600, 300}, small);
    t.box("Text17", {360, 8880, 555, 285}, small).visible = false;
    t.add("Label12", Kind::Label, "% ставки", {960, 8910, 1000, 255}, small).visible = false;
    t.add("Check32", Kind::CheckBox, "Кабінет", {240, 9360, 960, 300}, small);
    t.box("Text18", {1200, 9360, 435, 285}, small).visible = false;
    t.add("Label13", Kind::Label, "% ставки", {1680, 9390, 1000, 255}, small).visible = false;
    t.add("Check33", Kind::CheckBox, "Додаткова доплата", {240, 9720, 2600, 300}, small);
    t.box("Text19", {480, 10080, 555, 285}, small).visible = false;
    t.add("Label14", Kind::Label, "% ставки", {1080, 10110, 1000, 255}, small).visible = false;
    // other posts of the person, each with its hours a week or its share of a rate
    t.add("Label26", Kind::Label, "Інші посади та навантаження:", {120, 10440, 2840, 255}, small);
    constexpr std::array<std::pair<const char*, const char*>, other_post_rows> rows{{
        {"Combo2", "Text121"},
        {"Combo3", "Text122"},
    }};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = 10740 + static_cast<int>(r) * 420;
        Control& post = t.add(rows[r].first, Kind::ComboBox, "", {120, top, 2100, 360}, small);
        post.what = words_of(post.name);
        for (const OtherPost& p : other_posts) post.items.push_back(p.words);
        t.box(rows[r].second, {2280, top + 30, 615, 285}, small);
    }
}

// Below the lesson grid: the supplements typed in a box of their own.
void add_supplements_band(TableBuilder& t) {
    t.add("Label42", Kind::Label, "Годин в інклюзивних класах:", {3000, 10590, 2640, 255}, small);
    t.box("Text119", {5640, 10560, 615, 285}, small);
    t.add("Label43", Kind::Label, "Щомісячна доплата, грн:", {6600, 10590, 2280, 255}, small);
    t.box("Text120", {8880, 10560, 855, 285}, small);
}

void add_run_state(TableBuilder& t) {
    constexpr std::array<std::pair<const char*, Geometry>, 6> labels{{
        {"Label15", {9960, 2040, 1200, 255}},
        {"Label16", {11160, 2040, 1200, 255}},
        {"Label17", {9960, 2640, 1200, 255}},
        {"Label18", {11160, 2640, 1200, 255}},
        {"Label19", {9960, 3240, 1200, 255}},
        {"Label20", {11160, 3240, 1200, 255}},
    }};
    for (const auto& [name, g] : labels)
        t.add(name, Kind::Label, name == std::string_view("Label20") ? "" : "0", g, small).visible = false;
}

void add_lesson_grid(TableBuilder& t) {
    Control& frame = t.add("Frame1", Kind::Frame, "Уроки", {3000, 3720, 10815, 6735}, medium);
    (void)frame;
    constexpr std::array<std::pair<int, GridHalf>, 6> stage_headers{{
        {0, GridHalf::Left},
        {1, GridHalf::Left},
        {2, GridHalf::Left},
        {3, GridHalf::Right},
        {4, GridHalf::Right},
        {5, GridHalf::Right},
    }};
    for (const auto& [element, half] : stage_headers) {
        // the right half's headers run III, II, I as their element numbers grow
        const std::size_t stage = element < 3 ? element : 5 - element;
        const GridColumns& c = columns(half);
        t.grid("Label6(" + std::to_string(element) + ")", Kind::Label, std::string(stage_names[stage]),
               {c.stages[stage], c.header_top, grid_box_width, header_height});
    }
    t.grid("Label7", Kind::Label, "Перевірка зошитів:", {3720, left_half.header_top, 1500, header_height});
    t.grid("Label9", Kind::Label, "Перевірка зошитів:", {9240, right_half.header_top, 1500, header_height});

    for (std::size_t i = 0; i < lesson_rows().size(); ++i) {
        const LessonRow& r = lesson_rows()[i];
        const GridColumns& c = columns(r.half);
        t.grid(std::string(r.check), Kind::CheckBox, std::string(subjects[i].caption),
               {c.subject, row_top(r.half, r.row), c.subject_width, grid_box_height});
        for (std::size_t s = 0; s < 3; ++s) t.grid_box(r.stage_boxes[s], r.half, r.row, c.stages[s]);
        if (r.has_checking())
            for (std::size_t s = 0; s < 3; ++s) t.grid_box(r.checking_boxes[s], r.half, r.row, c.checking[s]);
    }

    constexpr int primary_row = 12, other_row = 13;
    t.grid(std::string(PrimaryClasses::check), Kind::CheckBox, "Початкові класи",
           {right_half.subject, row_top(GridHalf::Right, primary_row), right_half.subject_width, grid_box_height});
    t.grid_box(PrimaryClasses::box, GridHalf::Right, primary_row, right_half.stages[0]);

    Control& other = t.grid(std::string(OtherSubject::check), Kind::CheckBox,
                            "Інше:", {right_half.subject, row_top(GridHalf::Right, other_row), 720, grid_box_height});
    other.background = Background::LightGrey;
    auto other_box = [&](std::string_view name, int left, int width) {
        Control& c = t.grid_box(name, GridHalf::Right, other_row, left);
        c.geometry.width = width;
        c.enabled = false;
        c.background = Background::LightGrey;
    };
    other_box(OtherSubject::name_box, 5760, 1575);
    for (std::size_t s = 0; s < 3; ++s) {
        other_box(OtherSubject::stage_boxes[s], right_half.stages[s], grid_box_width);
        other_box(OtherSubject::checking_boxes[s], right_half.checking[s], grid_box_width);
    }
    t.grid("Command3", Kind::CommandButton, "Підсумок", {8160, 6240, 2295, 375}).font = window_font;
}

std::vector<Control> build_table() {
    TableBuilder t;
    add_rate_scale(t);
    add_header(t);
    add_left_column(t);
    add_run_state(t);
    add_lesson_grid(t);
    add_supplements_band(t);
    // lies over the frame and is stacked above it
    t.add("Command2", Kind::CommandButton, "Додати в тарифікацію", {8160, 9960, 2655, 375}, medium);
    return std::move(t.controls);
}

std::vector<std::string_view> build_focus_order() {
    std::vector<std::string_view> order{"Text1",   "Command1", "Text2",   "Combo1", "Text3",   "Text4",
                                        "Text5",   "Text6",    "Text7",   "Text8",  "Check20", "Check36",
                                        "Check37", "Check34",  "Text118", "Check1"};
    std::vector<const LessonRow*> grid_rows;
    for (const LessonRow& r : lesson_rows()) grid_rows.push_back(&r);
    std::ranges::sort(grid_rows, {}, [](const LessonRow* r) { return std::pair(r->half, r->row); });
    for (const LessonRow* r : grid_rows) {
        order.push_back(r->check);
        order.insert(order.end(), r->stage_boxes.begin(), r->stage_boxes.end());
        if (r->has_checking()) order.insert(order.end(), r->checking_boxes.begin(), r->checking_boxes.end());
    }
    order.insert(order.end(), {PrimaryClasses::check, PrimaryClasses::box, OtherSubject::check});
    order.insert(order.end(), {"Option1", "Option2", "Option3", "Option4",  "Option5",  "Text9",
                               "Check29", "Text16",  "Check30", "Text17",   "Check31",  "Check32",
                               "Text18",  "Check33", "Text19",  "Combo2",   "Text121",  "Combo3",
                               "Text122", "Text119", "Text120", "Command2", "Command3", OtherSubject::name_box});
    order.insert(order.end(), OtherSubject::stage_boxes.begin(), OtherSubject::stage_boxes.end());
    order.insert(order.end(), OtherSubject::checking_boxes.begin(), OtherSubject::checking_boxes.end());
    order.insert(order.end(),
                 {"Text110", "Text111", "Text112", "Text113", "Text114", "Text115", "Text116", "Text117", "Text123"});
    return order;
}

const std::vector<Control>& table() {
    static const std::vector<Control> t = build_table();
    return t;
}

const std::unordered_map<std::string_view, std::size_t>& index() {
    static const auto map = [] {
        std::unordered_map<std::string_view, std::size_t> m;
        for (std::size_t i = 0; i < table().size(); ++i) m.emplace(table()[i].name, i);
        return m;
    }();
    return map;
}

}  // namespace

std::span<const Control> controls() { return table(); }

std::optional<std::size_t> control_index(std::string_view name) {
    const auto it = index().find(name);
    if (it == index().end()) return std::nullopt;
    return it->second;
}

const Control& control(std::string_view name) {
    const auto i = control_index(name);
    if (!i) throw std::out_of_range("no control " + std::string(name));
    return table()[*i];
}

std::span<const std::string_view> focus_order() {
    static const std::vector<std::string_view> order = build_focus_order();
    return order;
}

}  // namespace tariff
