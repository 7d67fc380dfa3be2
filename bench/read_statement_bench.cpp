// Continuing a list of 10,000 teachers reads every block and composes it
// again, against composing the same blocks alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/full_form.h"
#include "commands/continue_command.h"
#include "form/form_entry.h"
#include "pay/teacher_block.h"
#include "statement/encoded_lines.h"
#include "statement/statement_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t list_size = 10000;

// The fully ticked teacher and lighter ones made from it, taken in turn.
const std::vector<tariff::TeacherInput>& teachers() {
    static const std::vector<tariff::TeacherInput> all = [] {
        const tariff::TeacherInput full = tariff::form_values(tariff::bench::full_form()).teacher;
        std::vector<tariff::TeacherInput> t{full};
        for (std::size_t k = 1; k < 25; ++k) {
            tariff::TeacherInput lighter = full;
            lighter.name += " " + std::to_string(k);
            for (std::size_t s = k; s < lighter.subjects.size(); ++s) lighter.subjects[s].ticked = false;
            lighter.senior = k % 2 == 0;
            t.push_back(lighter);
        }
        return t;
    }();
    return all;
}

const tariff::RateScale scale;

std::string compose_all() {
    std::string bytes;
    tariff::TotalTexts totals = tariff::zero_totals();
    for (std::size_t i = 0; i < list_size; ++i) {
        tariff::TeacherBlock b = tariff::compose_teacher(teachers()[i % teachers().size()], scale, totals);
        bytes += tariff::encode_lines(b.lines).bytes;
        totals = std::move(b.totals);
    }
    return bytes;
}

const fs::path& statement_file() {
    static const fs::path file = [] {
        const fs::path f = fs::temp_directory_path() / "read_statement_bench.txt";
        std::ofstream(f, std::ios::binary | std::ios::trunc) << compose_all();
        return f;
    }();
    return file;
}

void compose_list(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(compose_all().size());
}

void read_list(benchmark::State& state) {
    std::ifstream in(statement_file(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        tariff::StatementReader reader(bytes);
        std::size_t blocks = 0;
        while (auto block = reader.next()) ++blocks;
        if (reader.error() || blocks != list_size) std::abort();
    }
}

void continue_list(benchmark::State& state) {
    for (auto _ : state) {
        const auto run = tariff::continued_run(statement_file(), scale);
        const auto* continued = std::get_if<tariff::ContinuedRun>(&run);
        if (!continued || continued->teachers != list_size || !continued->as_written.empty()) std::abort();
    }
}

}  // namespace

BENCHMARK(compose_list)->Unit(benchmark::kMillisecond);
BENCHMARK(read_list)->Unit(benchmark::kMillisecond);
BENCHMARK(continue_list)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
