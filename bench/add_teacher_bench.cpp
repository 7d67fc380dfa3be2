// "Додати в тарифікацію" on a fully ticked form against its floor: one open,
// one write of the same bytes and one close of the school's file. The command
// writes the spreadsheet's row as well, so the floor of both files is shown too.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/full_form.h"
#include "files/data_folder.h"
#include "form/form_commands.h"
#include "form/form_entry.h"
#include "sheet/sheet_columns.h"

namespace {

namespace fs = std::filesystem;

// The files grow by a block an iteration; they are removed now and then,
// outside the timing, so that a long run does not fill the disk. Removed, not
// emptied: an add into an empty statement tells the school its header is gone.
constexpr benchmark::IterationCount remove_every = 2000;

fs::path data_folder() {
    const char* dir = std::getenv("TAR_BENCH_DIR");
    fs::path folder = fs::path(dir ? dir : fs::temp_directory_path().string()) / "add_teacher_bench";
    fs::create_directories(folder);
    return folder;
}

class Quiet : public tariff::Messenger {
public:
    void show(const tariff::Message& m) override {
        std::fprintf(stderr, "unexpected message: %s\n", m.text.c_str());
        std::abort();
    }
};

void remove_files(benchmark::State& state, std::initializer_list<fs::path> files, benchmark::IterationCount done) {
    if (done % remove_every != 0) return;
    state.PauseTiming();
    for (const fs::path& file : files) fs::remove(file);
    state.ResumeTiming();
}

void append(const fs::path& file, const std::string& bytes, tariff::Flush flush) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    if (flush == tariff::Flush::ToDisk && ::fsync(fd) != 0) std::abort();
    ::close(fd);
}

void add_command(benchmark::State& state, tariff::Flush flush) {
    const tariff::Form filled = tariff::bench::full_form();
    const std::string bytes = tariff::compose_teacher_entry(filled).bytes;
    tariff::Form form = filled;
    Quiet quiet;
    const fs::path folder = data_folder();
    tariff::Commands commands(form, folder, quiet, flush);
    const fs::path file = tariff::tariffication_path(folder, filled.text("Text1"));
    const fs::path sheet = tariff::spreadsheet_path(folder, filled.text("Text1"));
    for (const fs::path& f : {file, sheet})
        if (fs::exists(f)) fs::remove(f);
    commands.click("Command2");
    // the floor is only a floor if the command writes the same block
    if (fs::file_size(file) != bytes.size()) std::abort();
    benchmark::IterationCount done = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form = filled;
        state.ResumeTiming();
        commands.click("Command2");
        remove_files(state, {file, sheet}, ++done);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The block alone, or the block and the spreadsheet's row, each file opened,
// written once and closed.
void appends(benchmark::State& state, tariff::Flush flush, bool with_row) {
    const tariff::Form filled = tariff::bench::full_form();
    const tariff::TeacherEntry entry = tariff::compose_teacher_entry(filled);
    const std::string row = tariff::sheet_row(entry, tariff::form_values(filled).teacher);
    const fs::path file = data_folder() / "floor.txt", sheet = data_folder() / "floor.csv";
    benchmark::IterationCount done = 0;
    for (auto _ : state) {
        append(file, entry.bytes, flush);
        if (with_row) append(sheet, row, flush);
        remove_files(state, {file, sheet}, ++done);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(entry.bytes.size()));
}

void one_append(benchmark::State& state, tariff::Flush flush) { appends(state, flush, false); }
void two_appends(benchmark::State& state, tariff::Flush flush) { appends(state, flush, true); }

}  // namespace

BENCHMARK_CAPTURE(add_command, no_flush, tariff::Flush::No)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(one_append, no_flush, tariff::Flush::No)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(two_appends, no_flush, tariff::Flush::No)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(add_command, flush, tariff::Flush::ToDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(one_append, flush, tariff::Flush::ToDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(two_appends, flush, tariff::Flush::ToDisk)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
