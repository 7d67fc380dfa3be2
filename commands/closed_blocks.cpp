#include "commands/closed_blocks.h"

#include <set>

#include "commands/continue_command.h"
#include "encoding/path_text.h"

namespace tariff {

namespace {

// names enough to find them; the rest counted
constexpr std::size_t most_named = 10;

// after "немає": 1 блоку, 2 блоків, 11 блоків
std::string blocks_missing(std::size_t n) {
    return std::to_string(n) + (n % 10 == 1 && n % 100 != 11 ? " блоку" : " блоків");
}

std::string named(const std::vector<std::string>& teachers) {
    std::string text;
    for (std::size_t i = 0; i < teachers.size() && i < most_named; ++i)
        text += (i == 0 ? "«" : ", «") + teachers[i] + "»";
    if (teachers.size() > most_named) text += " і ще " + std::to_string(teachers.size() - most_named);
    return text;
}

}  // namespace

std::optional<ClosedBlocks> blocks_not_the_runs(std::string_view bytes, const std::filesystem::path& statement,
                                                const RunState& run, const RateScale& scale) {
    if (!run.knows(statement)) return std::nullopt;
    auto read = run_of_statement(bytes, statement, scale);
    const auto* now = std::get_if<ContinuedRun>(&read);
    if (!now) return std::nullopt;
    const std::vector<std::size_t>& in_file = now->run.blocks_of(statement);
    const std::vector<std::size_t>& own = run.blocks_of(statement);
    if (in_file == own) return std::nullopt;
    ClosedBlocks closed{now->run.totals, now->teachers, {}, 0};
    std::multiset<std::size_t> left(own.begin(), own.end());
    for (std::size_t i = 0; i < in_file.size(); ++i) {
        if (const auto mine = left.find(in_file[i]); mine != left.end())
            left.erase(mine);
        else
            closed.foreign.push_back(now->names[i]);
    }
    closed.gone = left.size();
    return closed;
}

Message closed_blocks_message(const std::filesystem::path& statement, const ClosedBlocks& closed) {
    std::string text = "Файл «" + path_to_utf8(statement.filename()) +
                       "» змінило інше вікно чи інша програма, поки це вікно працювало: ";
    if (!closed.foreign.empty())
        text += (closed.foreign.size() == 1 ? "блок вчителя " : "блоки вчителів ") + named(closed.foreign) +
                " дописало не це вікно";
    if (closed.gone > 0)
        text += std::string(closed.foreign.empty() ? "" : "; ") + "у файлі вже немає " + blocks_missing(closed.gone) +
                " вчителів, які дописало чи прочитало це вікно (їх замінено чи вилучено)";
    if (closed.foreign.empty() && closed.gone == 0) text += "блоки вчителів стоять у ньому в іншому порядку";
    return {notice_title, text +
                              ". Тому підсумок записано за блоками вчителів, які стоять у файлі після останнього "
                              "заголовка (вчителів: " +
                              std::to_string(closed.teachers) +
                              "), а не за сумами цього вікна, тож він збігається з ними. Перевірте список."};
}

}  // namespace tariff
