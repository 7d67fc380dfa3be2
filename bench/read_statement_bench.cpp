// Reading a list of 10,000 teachers back against composing the same blocks:
// continuing a list reads every block and composes it again, so the reading
// has to stay within the time of the composing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/full_form.h"
#include "pay/teacher_entry.h"
#include "statement/statement_reader.h"
#include "tests/compose_input.h"
#include "tests/random_teacher.h"

namespace {

constexpr std::size_t list_size = 10000;

// A fully ticked teacher among random ones, each taken in turn.
const std::vector<tariff::Form>& forms() {
    static const std::vector<tariff::Form> all = [] {
        std::vector<tariff::Form> f{tariff::bench::full_form()};
        std::mt19937 random(5);
        while (f.size() < 100) {
            const auto r = tariff::testing::random_teacher(random);
            if (!tariff::testing::compose_input(r.input, r.scale).writes_block()) continue;
            f.push_back(tariff::testing::form_of(r.input, r.scale));
        }
        return f;
    }();
    return all;
}

const std::string& statement() {
    static const std::string bytes = [] {
        std::string s;
        for (std::size_t i = 0; i < list_size; ++i)
            s += tariff::compose_teacher_entry(forms()[i % forms().size()]).bytes;
        return s;
    }();
    return bytes;
}

void compose_list(benchmark::State& state) {
    for (auto _ : state)
        for (std::size_t i = 0; i < list_size; ++i)
            benchmark::DoNotOptimize(tariff::compose_teacher_entry(forms()[i % forms().size()]).bytes.size());
}

void read_list(benchmark::State& state) {
    const std::string& bytes = statement();
    for (auto _ : state) {
        tariff::StatementReader reader(bytes);
        std::size_t blocks = 0;
        while (auto block = reader.next()) ++blocks;
        if (reader.error() || blocks != list_size) std::abort();
    }
}

}  // namespace

BENCHMARK(compose_list)->Unit(benchmark::kMillisecond);
BENCHMARK(read_list)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
