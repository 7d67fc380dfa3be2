// tarifikatsiya.exe: the form as a native Windows window, or, with --replay,
// the same window unseen, driven by a recorded replay.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/data_folder.h"
#include "replay/command_line.h"
#include "replay/consolidate_run.h"
#include "replay/replay_file.h"
#include "settings/data_folder_choice.h"
#include "win32/form_window.h"
#include "win32/message_box.h"
#include "win32/replay_runner.h"
#include "win32/standard_streams.h"
#include "win32/wide_text.h"

namespace {

constexpr int bad_usage = 2;

// COM for this thread while the window lives.
class ComApartment {
public:
    ComApartment() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (entered_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool entered_;
};

std::vector<std::string> arguments() {
    int count = 0;
    LPWSTR* wide_args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(tariff::win32::narrow(wide_args[i]));
    LocalFree(wide_args);
    return args;
}

int replay(const tariff::CommandLine& line) {
    auto actions = tariff::load_replay(*line.replay, std::cin, std::cerr);
    if (const int* status = std::get_if<int>(&actions)) return *status;
    const tariff::StartSettings settings = tariff::load_replay_settings(line.dir_option(), line.settings_file());
    tariff::win32::FormWindow window(settings.data_folder, true);
    window.use_settings(settings.user_file);
    window.messenger().set_answerer(
        [](const tariff::Message& m) { std::cout << tariff::message_line(m.title, m.text) << std::endl; });
    if (!settings.problems.empty()) window.messenger().show({tariff::notice_title, settings.problems.message()});
    return tariff::win32::run_replay(window, std::get<std::vector<tariff::ReplayAction>>(actions), std::cerr);
}

int run(int show_command) {
    const std::vector<std::string> owned = arguments();
    const std::vector<std::string_view> args(owned.begin(), owned.end());
    const auto parsed = tariff::parse_command_line(args);
    const auto* line = std::get_if<tariff::CommandLine>(&parsed);
    if (!line || line->help || line->replay || !line->consolidate.empty()) tariff::win32::use_standard_streams();
    if (!line) {
        std::cerr << "tarifikatsiya: " << std::get<tariff::CommandLineError>(parsed).reason << " (see --help)\n";
        return bad_usage;
    }
    if (line->help) {
        std::cout << tariff::usage();
        return 0;
    }
    if (!line->consolidate.empty()) return tariff::run_consolidation(*line, std::cout);
    INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&common);
    if (line->replay) return replay(*line);
    // a screen reader asks the window's boxes for their names through COM (win32/reader_names.h)
    const ComApartment apartment;
    // --dir first, then the operator's setting, the installer's for the machine, then D:\Tar
    const tariff::StartSettings settings = tariff::load_start_settings(line->dir_option(), line->settings_file());
    tariff::win32::FormWindow window(settings.data_folder);
    window.use_settings(settings.user_file);
    if (line->quit_after_first_paint) window.quit_after_first_paint();
    window.show(show_command);
    // once the window stands, so that the message has it as its owner
    if (!settings.problems.empty()) window.messenger().show({tariff::notice_title, settings.problems.message()});
    return tariff::win32::run_message_loop(window);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    try {
        return run(show_command);
    } catch (const std::exception& e) {
        // a fault of the program itself is told, not hidden
        std::cerr << "tarifikatsiya: " << e.what() << "\n";
        tariff::win32::message_box(nullptr, tariff::win32::wide(e.what()), L"Тарифікація", MB_OK | MB_ICONERROR);
        return 1;
    }
}
