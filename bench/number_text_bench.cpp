// The number text against the standard conversions it is built on, over the
// texts a form holds and the amounts a teacher block writes.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "number_text/number_text.h"

namespace {

// Hours, rates, percentages, experience, running totals as num_to_text left
// them, empty boxes and the odd typing.
constexpr std::array<std::string_view, 40> field_texts{"18",
                                                       "4.5",
                                                       "0.5",
                                                       "1",
                                                       "26",
                                                       "12.5",
                                                       "3",
                                                       "2",
                                                       "9",
                                                       "20",
                                                       "1397",
                                                       "1474",
                                                       "1551",
                                                       "1678",
                                                       "1806",
                                                       "2062",
                                                       "20",
                                                       "25",
                                                       "10",
                                                       "15",
                                                       "23",
                                                       "4",
                                                       "17",
                                                       "",
                                                       "",
                                                       "6",
                                                       "7.4",
                                                       "5",
                                                       "2024",
                                                       "09",
                                                       " 347",
                                                       " 340.5",
                                                       " 4521.5",
                                                       " 105234.833333333",
                                                       " .999999999999999",
                                                       " 0",
                                                       "20%",
                                                       "1 397",
                                                       "18 ",
                                                       " 2.5"};

// What from_chars is given for the same values: the blanks taken out.
std::vector<std::string> raw_texts() {
    std::vector<std::string> raw;
    for (std::string_view text : field_texts) {
        std::string r;
        for (char c : text)
            if (c != ' ') r += c;
        raw.push_back(r);
    }
    return raw;
}

// What a teacher block writes, in its proportions: for every stage of a
// subject the pay of its hours (the working rate over the 18-hour norm, some
// with a checking share) and the running total of hours it adds to; then the
// posts, supplements and sums.
std::vector<double> amounts() {
    constexpr std::array<double, 6> rates{1397, 1474, 1551, 1678, 1806, 2062};
    constexpr std::array<double, 8> hours{1, 1.5, 2, 2.5, 3, 4, 4.5, 5.5};
    constexpr std::array<double, 3> checking{0.15, 0.2, 0.1};
    std::vector<double> out;
    double hours_total = 0, pay_total = 0;
    for (double rate : rates) {
        const double working_rate = rate * 1.1;  // a senior teacher's
        for (double h : hours) {
            const double pay = working_rate * (h / 18);
            hours_total += h;
            pay_total += pay;
            out.insert(out.end(), {pay, hours_total});
            if (h < 3) out.push_back(((h / 18) * working_rate) * checking[out.size() % checking.size()]);
        }
        out.insert(out.end(), {working_rate, rate * 0.25, pay_total * 0.2, pay_total});
    }
    return out;
}

void text_to_num(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view text : field_texts) benchmark::DoNotOptimize(tariff::text_to_num(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(field_texts.size()));
}

void from_chars(benchmark::State& state) {
    const std::vector<std::string> raw = raw_texts();
    for (auto _ : state)
        for (const std::string& text : raw) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(raw.size()));
}

void num_to_text(benchmark::State& state) {
    const std::vector<double> values = amounts();
    for (auto _ : state)
        for (double v : values) benchmark::DoNotOptimize(tariff::num_to_text(v));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The same fifteen significant digits into a buffer of the caller's.
void to_chars(benchmark::State& state) {
    const std::vector<double> values = amounts();
    char buf[32];
    for (auto _ : state)
        for (double v : values) {
            benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr);
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

}  // namespace

BENCHMARK(text_to_num);
BENCHMARK(from_chars);
BENCHMARK(num_to_text);
BENCHMARK(to_chars);

BENCHMARK_MAIN();
