// Re-rating a list of 1,000 or 10,000 teachers at new rates (reading it under its lock,
// checking and composing every block again, writing it with its numbered
// copy, the totals and the spreadsheet after it), against composing the same
// blocks alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/full_form.h"
#include "commands/rerate_command.h"
#include "encoding/cp1251.h"
#include "files/data_folder.h"
#include "form/form_entry.h"
#include "pay/teacher_block.h"
#include "statement/encoded_lines.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* school = "ЗОШ № 1";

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

// The rates of 2026 and the raise.
tariff::RateScale new_scale() {
    tariff::RateScale s;
    s.category_rates = {"6315", "6836", "7374", "7877", "8397"};
    s.post_rate = "8953";
    s.raise_percent = "40";
    return s;
}

std::string compose_all(const tariff::RateScale& scale, std::size_t list_size) {
    std::string bytes;
    tariff::TotalTexts totals = tariff::zero_totals();
    for (std::size_t i = 0; i < list_size; ++i) {
        tariff::TeacherBlock b = tariff::compose_teacher(teachers()[i % teachers().size()], scale, totals);
        bytes += tariff::encode_lines(b.lines).bytes;
        totals = std::move(b.totals);
    }
    return bytes;
}

class Quiet : public tariff::Messenger {
public:
    void show(const tariff::Message&) override {}
};

void compose_list(benchmark::State& state) {
    const tariff::RateScale scale = new_scale();
    const auto list_size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(compose_all(scale, list_size).size());
}

void rerate_list(benchmark::State& state) {
    const auto list_size = static_cast<std::size_t>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / "rerate_bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string list = tariff::to_cp1251(std::string("Тарифікація ") + school + "\r\n-----------\r\n").bytes +
                             compose_all({}, list_size);
    Quiet quiet;
    const tariff::CommandOutput out{folder, quiet, nullptr, tariff::Flush::No};
    const tariff::RateScale scale = new_scale();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(tariff::tariffication_path(folder, school), std::ios::binary) << list;
        state.ResumeTiming();
        const auto run = tariff::rerate_list(school, scale, out);
        if (!run || run->teachers != list_size) std::abort();
    }
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(compose_list)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(rerate_list)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
