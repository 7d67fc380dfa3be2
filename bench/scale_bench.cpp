// A replay of many teachers through the real window, timed slice by slice:
// a teacher late in a long season must cost what the first one did, and the
// memory the program holds must not grow with the teachers it has added.
//
//   scale_bench DIR [TEACHERS [SLICE]]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <QApplication>

#include "app/form_window.h"
#include "app/message_dialog.h"
#include "app/replay_runner.h"
#include "replay/replay_reader.h"
#include "support/teacher_replay.h"

namespace {

long peak_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The actions split after every SLICE-th click of "Додати в тарифікацію".
std::vector<std::span<const tariff::ReplayAction>> slices(const std::vector<tariff::ReplayAction>& actions, int slice) {
    std::vector<std::span<const tariff::ReplayAction>> out;
    std::size_t begin = 0;
    int added = 0;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i].control == "Command2" && ++added % slice == 0) {
            out.emplace_back(actions.data() + begin, i + 1 - begin);
            begin = i + 1;
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: scale_bench DIR [TEACHERS [SLICE]]\n");
        return 2;
    }
    const int teachers = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int slice = argc > 3 ? std::atoi(argv[3]) : 1000;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    auto read = tariff::read_replay(tariff::testing::teachers_replay("Вчитель", teachers));
    const auto& actions = std::get<std::vector<tariff::ReplayAction>>(read);
    tariff::FormWindow window(argv[1]);
    tariff::MessageDialog::set_answerer([](const tariff::Message& m) {
        std::fprintf(stderr, "unexpected message: %s\n", m.text.c_str());
        std::exit(1);
    });
    const long peak_before = peak_kib();
    std::vector<double> ms;
    std::vector<long> peaks;
    for (std::span<const tariff::ReplayAction> part : slices(actions, slice)) {
        const auto start = std::chrono::steady_clock::now();
        if (tariff::run_replay(window, part, std::cerr) != 0) return 1;
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        peaks.push_back(peak_kib());
    }
    if (ms.empty()) return 2;
    std::printf("teachers %d\nslice %d\n", teachers, slice);
    for (std::size_t i = 0; i < ms.size(); ++i) std::printf("slice_ms %zu %.3f %ld\n", i + 1, ms[i], peaks[i]);
    std::printf("first_ms %.3f\nlast_ms %.3f\n", ms.front(), ms.back());
    std::printf("peak_kib_before %ld\npeak_kib_first %ld\npeak_kib_last %ld\n", peak_before, peaks.front(),
                peaks.back());
    return 0;
}
