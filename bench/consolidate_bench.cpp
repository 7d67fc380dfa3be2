// A region of SCHOOLS schools of TEACHERS teachers each, made by the program
// itself from replays of its teacher generator, consolidated by the program
// (--consolidate) against the statement reader alone reading the same files
// one after another; the program's peak memory beside it.
//
//   consolidate_bench PROGRAM DIR [SCHOOLS [TEACHERS]]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "consolidation/processors.h"
#include "encoding/path_text.h"
#include "statement/statement_reader.h"
#include "support/teacher_replay.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The schools' statements differ in these many ways; the rest are copies
// of them under other names, which the reading cannot tell apart.
constexpr int kinds = 10;

struct Run {
    int status = -1;
    double ms = 0;
    long peak_kib = 0;
};

Run run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run r;
    r.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peak_kib = usage.ru_maxrss;
    return r;
}

fs::path statement(const fs::path& folder, const std::string& school) {
    return folder / tariff::path_from_utf8("Тарифікація " + school + ".txt");
}

void make_region(const std::string& program, const fs::path& dir, int schools, int teachers) {
    const fs::path kinds_dir = dir / "kinds", region = dir / "region";
    fs::create_directories(kinds_dir);
    fs::create_directories(region);
    for (int k = 0; k < kinds; ++k) {
        const std::string school = "Зразок " + std::to_string(k);
        const fs::path replay = kinds_dir / ("replay" + std::to_string(k) + ".jsonl");
        // each kind starts the generator's cycles at another teacher
        std::string lines = "{\"set\": \"Text1\", \"text\": \"" + school + "\"}\n{\"click\": \"Command1\"}\n";
        lines += tariff::testing::teachers_replay("Вчитель " + std::to_string(k), teachers + k);
        lines += "{\"click\": \"Command3\"}\n";
        std::ofstream(replay, std::ios::binary) << lines;
        if (run({program, "--dir", kinds_dir.string(), "--replay", replay.string()}).status != 0) std::exit(1);
    }
    for (int s = 0; s < schools; ++s)
        fs::copy_file(statement(kinds_dir, "Зразок " + std::to_string(s % kinds)),
                      statement(region, "Школа № " + std::to_string(s + 1)), fs::copy_options::overwrite_existing);
}

// The reader alone: every file of the folder, block by block, one after another.
double read_serially(const fs::path& region) {
    const auto start = Clock::now();
    std::size_t blocks = 0;
    for (const auto& e : fs::directory_iterator(region)) {
        std::ifstream in(e.path(), std::ios::binary);
        tariff::StatementReader reader(in);
        while (reader.next()) ++blocks;
        if (reader.error()) std::exit(1);
    }
    if (blocks == 0) std::exit(1);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::ranges::sort(v);
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: consolidate_bench PROGRAM DIR [SCHOOLS [TEACHERS]]\n";
        return 2;
    }
    const std::string program = argv[1];
    const fs::path dir = argv[2];
    const int schools = argc > 3 ? std::atoi(argv[3]) : 1000;
    const int teachers = argc > 4 ? std::atoi(argv[4]) : 60;
    make_region(program, dir, schools, teachers);
    const fs::path region = dir / "region", out = dir / "out";
    fs::create_directories(out);
    const std::vector<std::string> consolidate{program, "--consolidate", region.string(), "--out", out.string()};
    read_serially(region);  // the files in the page cache for both
    std::vector<double> reader, ours;
    long peak = 0;
    for (int i = 0; i < 3; ++i) {
        reader.push_back(read_serially(region));
        const Run r = run(consolidate);
        if (r.status != 0) return 1;
        ours.push_back(r.ms);
        peak = std::max(peak, r.peak_kib);
    }
    // the same program over a tenth of the schools: memory beyond the rows must not grow
    const fs::path tenth = dir / "tenth";
    fs::create_directories(tenth);
    for (int s = 0; s < std::max(1, schools / 10); ++s) {
        const std::string name = "Школа № " + std::to_string(s + 1);
        fs::copy_file(statement(region, name), statement(tenth, name), fs::copy_options::overwrite_existing);
    }
    const Run small = run({program, "--consolidate", tenth.string(), "--out", out.string()});
    std::printf("schools %d teachers %d cores %u\n", schools, teachers, tariff::usable_processors());
    std::printf("reader_ms %.1f\nconsolidate_ms %.1f\nratio %.3f\n", median(reader), median(ours),
                median(ours) / median(reader));
    std::printf("peak_kib %ld\npeak_kib_tenth %ld\n", peak, small.peak_kib);
    return 0;
}
