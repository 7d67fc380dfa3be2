/*
 * Starts the program in one of three ways: consolidating before any QApplication exists, replaying
 * actions on the form's window, or opening the form for a person. The command line is parsed first
 * and decides the way, with a bad line or a request for help answered at once. Both ways that use
 * the form load their settings first, because the window is built on the data folder they give.
 * The result of the chosen way becomes the exit status.
 */
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "app/accessible_form.h"
#include "app/first_paint.h"
#include "app/form_window.h"
#include "app/keyboard.h"
#include "app/message_dialog.h"
#include "app/replay_runner.h"
#include "files/data_folder.h"
#include "replay/command_line.h"
#include "replay/consolidate_run.h"
#include "replay/replay_file.h"
#include "replay/replay_reader.h"
#include "settings/data_folder_choice.h"

namespace {

constexpr int bad_usage = 2;

// The replay is read before Qt starts, so when loading gives a status instead of actions, that
// status is returned and no window is made.
int replay(int argc, char** argv, const tariff::CommandLine& line) {
    auto actions = tariff::load_replay(*line.replay, std::cin, std::cerr);
    if (const int* status = std::get_if<int>(&actions)) return *status;
    // no display is needed unless one is asked for
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc, so the variable must live as long as app; the
    // parameter does.
    QApplication app(argc, argv);
    const tariff::StartSettings settings = tariff::load_replay_settings(line.dir_option(), line.settings_file());
    tariff::FormWindow window(settings.data_folder);
    window.set_settings_file(settings.user_file);
    // Set before tell_problems, so that settings problems are printed too; a modal box would wait
    // for someone to press OK.
    tariff::MessageDialog::set_answerer(
        [](const tariff::Message& m) { std::cout << tariff::message_line(m.title, m.text) << std::endl; });
    window.tell_problems(settings.problems);
    return tariff::run_replay(window, std::get<std::vector<tariff::ReplayAction>>(actions), std::cerr);
}

int run(int argc, char** argv) {
    // Skips the program's name: with argc 3 the views cover argv[1] and argv[2], and with argc 0
    // the range is empty instead of starting past its end.
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    const auto parsed = tariff::parse_command_line(args);
    if (const auto* error = std::get_if<tariff::CommandLineError>(&parsed)) {
        std::cerr << "tarifikatsiya: " << error->reason << " (see --help)\n";
        return bad_usage;
    }
    const auto& line = std::get<tariff::CommandLine>(parsed);
    if (line.help) {
        std::cout << tariff::usage();
        return 0;
    }
    if (!line.consolidate.empty()) return tariff::run_consolidation(line, std::cout);
    // Qt sees none of the arguments: the program takes only its own
    int qt_argc = std::min(argc, 1);
    if (line.replay) return replay(qt_argc, argv, line);
    QApplication app(qt_argc, argv);
    tariff::load_ukrainian(app);
    tariff::install_program_keys(app);
    tariff::announce_form_controls();
    // Wayland desktops match the window to its launcher by this name
    QGuiApplication::setDesktopFileName(QStringLiteral("ua.tarifikatsiya.Tarifikatsiya"));
    const tariff::StartSettings settings = tariff::load_start_settings(line.dir_option(), line.settings_file());
    tariff::FormWindow window(settings.data_folder);
    window.set_settings_file(settings.user_file);
    // Arranged before show(), as the first paint can only follow it.
    if (line.quit_after_first_paint) tariff::quit_after_first_paint(window);
    window.show();
    // once the window stands, so that the messages have it as their parent
    if (!settings.problems.empty())
        QTimer::singleShot(0, &window, [&window, problems = settings.problems] { window.tell_problems(problems); });
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        // a fault of the program itself is told on standard error, not hidden
        std::cerr << "tarifikatsiya: " << e.what() << "\n";
        return 1;
    }
}
