#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "statement/teacher_block_reader.h"
#include "teacher/block_labels.h"

namespace tariff {

namespace {

// The category texts and grades copied once, when the program is built.
struct KnownCategory {
    std::string_view text;
    std::size_t grade;
};

constexpr auto known_categories = [] {
    std::array<KnownCategory, categories.size()> known{};
    for (std::size_t i = 0; i < known.size(); ++i) known[i] = {categories[i].text, categories[i].grade};
    return known;
}();

std::optional<std::size_t> grade_of(std::string_view category) {
    for (const KnownCategory& c : known_categories)
        if (c.text == category) return c.grade;
    return std::nullopt;
}

class HeadReader {
public:
    HeadReader(BlockLines lines, ReadTeacher& block, Expectations& failure)
        : lines_(lines), block_(block), input_(block.input), figures_(block.figures), failure_(failure) {}

    std::optional<std::size_t> read() {
        if (!name() || !service_date() || !service() || !category()) return std::nullopt;
        if (!amount(labels::category_rate, figures_.category_rate)) return std::nullopt;
        if (is(labels::senior)) {
            input_.senior = true;
            ++at_;
            if (!amount(labels::senior_supplement, figures_.senior_supplement)) return std::nullopt;
        } else if (line() == labels::methodist) {  // named less often than the senior title it replaces
            input_.methodist = true;
            ++at_;
            if (!amount(labels::methodist_supplement, figures_.methodist_supplement)) return std::nullopt;
        }
        const bool raised = line().starts_with(labels::raise);
        if (raised && !raise()) return std::nullopt;
        if (!raised) failure_.expect_label(number(), labels::raise, "%: …");
        if ((input_.senior || input_.methodist || raised) && !amount(labels::raised_rate, figures_.raised_rate))
            return std::nullopt;
        if (class_teacher()) {
            input_.class_teacher = true;
            ++at_;
            if (!amount(labels::class_teacher_pay, figures_.class_teacher)) return std::nullopt;
        }
        for (std::size_t p = 0; p < posts.size(); ++p)
            if (is(posts[p].title)) {
                ++at_;
                if (!post(p)) return std::nullopt;
                break;
            }
        for (std::size_t r = 0; r < other_post_rows; ++r) {
            if (!line().starts_with(labels::other_post)) {
                failure_.expect_label(number(), labels::other_post);
                break;
            }
            if (!other_post(r)) return std::nullopt;
        }
        return at_;
    }

private:
    std::string_view line() const { return at_ < lines_.size() ? std::string_view(lines_[at_].text) : ""; }
    std::size_t number() const { return line_number(lines_, at_); }
    // An optional section that is not here still names its first line, in
    // case nothing else can stand here either.
    bool is(std::string_view whole_line) {
        if (line() == whole_line) return true;
        failure_.expect_line(number(), whole_line);
        return false;
    }
    std::optional<std::string_view> text_after(std::string_view label, std::string_view end = {}) {
        const auto text = after_label(line(), label);
        if (!text || !text->ends_with(end)) {
            failure_.expect_label(number(), label, end);
            return std::nullopt;
        }
        ++at_;
        return text->substr(0, text->size() - end.size());
    }
    bool amount(std::string_view label, std::string& figure) {
        const auto text = after_label(line(), label);
        if (!text) {
            failure_.expect_label(number(), label);
            return false;
        }
        if (!is_written_amount(*text)) {
            failure_.expect_amount(number(), label);
            return false;
        }
        figure = *text;
        ++at_;
        return true;
    }

    bool name() {
        const auto name = text_after(labels::teacher);
        // the add command writes nobody without a name
        if (name && name->empty()) failure_.expect_words(number() - 1, "ім'я вчителя після «Вчитель: »");
        if (!name || name->empty()) return false;
        input_.name = *name;
        return true;
    }

    // Day, month and year stand between two "."; one holding a "." itself
    // leaves the split unknown, and the first two "." are taken.
    bool service_date() {
        const auto date = text_after(labels::service_date, labels::service_date_end);
        const std::size_t first = date ? date->find(labels::date_separator) : std::string_view::npos;
        const std::size_t second =
            first == std::string_view::npos ? first : date->find(labels::date_separator, first + 1);
        if (second == std::string_view::npos) {
            if (date) failure_.expect_words(number() - 1, "«Стаж роботи на день.місяць.рік:»");
            return false;
        }
        input_.service_date = {std::string(date->substr(0, first)),
                               std::string(date->substr(first + 1, second - first - 1)),
                               std::string(date->substr(second + 1))};
        if (date->find(labels::date_separator, second + 1) != std::string_view::npos)
            block_.doubts.push_back(Doubt::ServiceDate);
        return true;
    }

    bool service();

    // "Класний керівник", and after it the class's pupils where they were typed.
    bool class_teacher() {
        if (line() == labels::class_teacher) return true;
        const auto pupils = after_label(line(), labels::class_teacher);
        if (pupils && pupils->starts_with(labels::class_pupils)) {
            input_.class_pupils = pupils->substr(labels::class_pupils.size());
            return true;
        }
        failure_.expect_line(number(), labels::class_teacher);
        return false;
    }

    // The percentage as typed, then the raise: the amount holds no "%: ", so
    // the last one ends the percentage.
    bool raise() {
        const auto text = after_label(line(), labels::raise);
        const std::size_t end = text->rfind(labels::raise_end);
        if (end == std::string_view::npos) {
            failure_.expect_label(number(), labels::raise, "%: …");
            return false;
        }
        const std::string_view figure = text->substr(end + labels::raise_end.size());
        if (!is_written_amount(figure)) {
            failure_.expect_amount(number(), labels::raise);
            return false;
        }
        block_.rates.raise_percent = text->substr(0, end);
        figures_.raise = figure;
        ++at_;
        return true;
    }

    bool category() {
        const auto text = text_after(labels::category);
        if (!text) return false;
        input_.category = *text;
        block_.rates.category_grade = grade_of(*text);
        return true;
    }

    bool post(std::size_t p) {
        input_.post = p;
        input_.administration = true;
        if (posts[p].rate == PostRate::Grade15) {
            const auto rate = text_after(labels::post_rate);
            if (!rate) return false;
            block_.rates.post_rate = std::string(*rate);
            if (line().starts_with(labels::raised_post_rate)) {
                if (!amount(labels::raised_post_rate, figures_.raised_post_rate)) return false;
            } else {
                failure_.expect_label(number(), labels::raised_post_rate);
            }
        } else if (!amount(labels::post_rate, figures_.post_rate)) {
            return false;
        }
        const auto salary = after_label(line(), labels::post_salary);
        // the amount holds no "% =": the last one ends the percentage
        const std::size_t equals = salary ? salary->rfind(labels::post_salary_equals) : std::string_view::npos;
        if (equals == std::string_view::npos) {
            failure_.expect_label(number(), labels::post_salary, "% = …");
            return false;
        }
        const std::string_view figure = salary->substr(equals + labels::post_salary_equals.size());
        if (!is_written_amount(figure)) {
            failure_.expect_amount(number(), "% =");
            return false;
        }
        input_.post_percent = salary->substr(0, equals);
        figures_.post_salary = figure;
        ++at_;
        return true;
    }

    // Its title, its rate, its load and its pay, read back to the row that
    // writes them; a title the table does not hold is the words as typed.
    bool other_post(std::size_t r) {
        OtherPostInput& row = input_.other_posts[r];
        const auto title = text_after(labels::other_post);
        if (!title) return false;
        if (!amount(labels::post_rate, figures_.other_post_rates[r])) return false;
        // words typed as a post's title are no post of the table: their load says so
        auto known = other_post_titled(*title);
        if (known && line().starts_with(labels::other_post_load)) known.reset();
        row.post = known ? std::string(other_posts[*known].words) : std::string(*title);
        std::optional<std::string_view> load;
        if (!known) {
            load = text_after(labels::other_post_load);
        } else if (other_posts[*known].load == OtherPostLoad::Share) {
            load = text_after(labels::other_post_share);
        } else {
            const std::string norm = std::string(labels::other_post_norm) + std::to_string(other_posts[*known].norm);
            load = text_after(labels::other_post_hours, norm);
        }
        if (!load) return false;
        row.load = *load;
        if (!amount(labels::pay, figures_.other_post_pays[r])) return false;
        // a post paid at the first box is not raised: its rate line is that box's rate
        if (known && other_posts[*known].rate == OtherPostRate::FirstBox) {
            const std::string& rate = figures_.other_post_rates[r];
            block_.rates.first_box_rate = rate.starts_with(' ') ? rate.substr(1) : rate;
        }
        return true;
    }

    BlockLines lines_;
    ReadTeacher& block_;
    TeacherInput& input_;
    WrittenFigures& figures_;
    Expectations& failure_;
    std::size_t at_ = 0;
};

// All places of a label in a text, overlapping ones included.
std::vector<std::size_t> places(std::string_view text, std::string_view label) {
    std::vector<std::size_t> at;
    for (std::size_t p = text.find(label); p != std::string_view::npos; p = text.find(label, p + 1)) at.push_back(p);
    return at;
}

// years + " років " + months + " місяців " + days + " днів": the first split
// is taken, and another one possible is a doubt.
bool HeadReader::service() {
    std::string_view text = line();
    std::size_t splits = 0;
    if (text.ends_with(labels::days)) {
        text.remove_suffix(labels::days.size());
        const std::vector<std::size_t> month_at = places(text, labels::months);
        for (const std::size_t y : places(text, labels::years))
            for (const std::size_t m : month_at) {
                if (m < y + labels::years.size()) continue;
                if (splits++ > 0) continue;
                input_.service = {std::string(text.substr(0, y)),
                                  std::string(text.substr(y + labels::years.size(), m - y - labels::years.size())),
                                  std::string(text.substr(m + labels::months.size()))};
            }
    }
    if (splits == 0) {
        failure_.expect_words(number(), "«… років … місяців … днів»");
        return false;
    }
    if (splits > 1) block_.doubts.push_back(Doubt::Service);
    ++at_;
    return true;
}

}  // namespace

std::optional<std::size_t> read_teacher_head(BlockLines lines, ReadTeacher& block, Expectations& failure) {
    return HeadReader(lines, block, failure).read();
}

bool read_teacher_block(BlockLines lines, ReadTeacher& block, Expectations& failure) {
    const auto sections = read_teacher_head(lines, block, failure);
    if (!sections || !read_teacher_sections(lines, *sections, block, failure)) return false;
    std::sort(block.doubts.begin(), block.doubts.end());
    block.doubts.erase(std::unique(block.doubts.begin(), block.doubts.end()), block.doubts.end());
    return true;
}

}  // namespace tariff
