// The installer under wine, run silently as a school's administrator would:
// the program in Program Files, the shortcut, the uninstaller's entry, the
// data folder and its machine-wide setting; the installed program started
// from the shortcut's target; and the uninstaller, which leaves the data.
#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <thread>

#include "tests/support.h"
#include "tests/windows_process.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* uninstall_key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarifikatsiya";

fs::path known_folder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, csidl, nullptr, 0, path);
    return path;
}

std::wstring registry_text(const wchar_t* name) {
    wchar_t value[1024] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, uninstall_key, name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return L"(none)";
    return value;
}

fs::path shortcut_target(const fs::path& shortcut) {
    CoInitialize(nullptr);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {};
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            if (SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ))) link->GetPath(target, MAX_PATH, nullptr, 0);
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return target;
}

// The uninstaller hands its work to a copy of itself and returns at once;
// the copy's last step may come after any other.
bool gone_within_a_minute(std::initializer_list<fs::path> paths) {
    const auto any_left = [&] { return std::ranges::any_of(paths, [](const fs::path& p) { return fs::exists(p); }); };
    for (int i = 0; i < 600 && (any_left() || registry_text(L"DisplayName") != L"(none)"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return !any_left();
}

// Where the installer puts its things, and running it and its uninstaller.
struct Installed {
    fs::path folder = known_folder(CSIDL_PROGRAM_FILES) / "Tarifikatsiya";
    fs::path program = folder / "tarifikatsiya.exe";
    fs::path settings = known_folder(CSIDL_COMMON_APPDATA) / L"Тарифікація" / "settings.ini";
    fs::path shortcut = known_folder(CSIDL_COMMON_PROGRAMS) / L"Тарифікація.lnk";

    int install(const std::vector<std::wstring>& switches) const {
        return run_windows_program(fs::absolute(TARIFF_WINDOWS_SETUP), switches).status;
    }
    bool uninstall() const {
        return run_windows_program(folder / "uninstall.exe", {L"/S"}).status == 0 &&
               gone_within_a_minute({folder, settings, shortcut});
    }
};

TEST(Installer, InstallsSilentlyAndUninstallsAllButTheData) {
    TempFolder place;
    const fs::path data = place.path() / L"Дані";
    const Installed installed;
    ASSERT_EQ(installed.install({L"/S", L"/DATA=" + data.wstring()}), 0);
    const auto& [folder, program, settings, shortcut] = installed;
    EXPECT_TRUE(fs::exists(program));
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_EQ(read_bytes(settings), "data_folder=" + data.string() + "\r\n");
    EXPECT_EQ(registry_text(L"DisplayName"), L"Тарифікація");
    EXPECT_EQ(registry_text(L"UninstallString"), L"\"" + (folder / "uninstall.exe").wstring() + L"\"");
    ASSERT_TRUE(fs::exists(shortcut));
    const fs::path target = shortcut_target(shortcut);
    EXPECT_TRUE(fs::equivalent(target, program)) << target;

    // started from the shortcut without --dir, the program writes where the installer said
    const fs::path replay = fs::absolute(fs::path(TARIFF_REPLAY_DIR) / "create_add_summary.jsonl");
    const ProcessEnd run = run_windows_program(target, {L"--replay", replay.wstring()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string written = school_file(data, "ЗОШ № 5");
    EXPECT_TRUE(same_as_file(
        fs::path(TARIFF_GOLDEN_DIR) / "replay/create_add_summary/files" / fs::path(u8"Тарифікація ЗОШ № 5.txt"),
        written, actual_path("installed/Тарифікація ЗОШ № 5.txt")));

    EXPECT_TRUE(installed.uninstall());
    EXPECT_FALSE(fs::exists(shortcut));
    EXPECT_FALSE(fs::exists(settings));
    EXPECT_EQ(registry_text(L"DisplayName"), L"(none)");
    EXPECT_EQ(school_file(data, "ЗОШ № 5"), written) << "the school's statements stay";
}

struct DataSwitch {
    const char* name;
    std::vector<std::wstring> switches;  // after /S, for the folder "…\Дані школи\Tar"
};

void PrintTo(const DataSwitch& d, std::ostream* out) { *out << d.name; }

class InstallerDataFolder : public ::testing::TestWithParam<DataSwitch> {};

// A data folder with a blank, written bare or quoted whole, is the one named,
// never the installer's own choice.
TEST_P(InstallerDataFolder, TakesAFolderWithABlankInEitherQuoting) {
    TempFolder place;
    const fs::path data = place.path() / L"Дані школи" / "Tar";
    std::vector<std::wstring> switches{L"/S"};
    for (const std::wstring& s : GetParam().switches) {
        std::wstring with_place = s;
        if (const std::size_t at = with_place.find(L"<place>"); at != std::wstring::npos)
            with_place.replace(at, 7, place.path().wstring());
        switches.push_back(with_place);
    }
    const Installed installed;
    ASSERT_EQ(installed.install(switches), 0);
    EXPECT_EQ(read_bytes(installed.settings), "data_folder=" + data.string() + "\r\n");
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(installed.uninstall());
}

INSTANTIATE_TEST_SUITE_P(Quotings, InstallerDataFolder,
                         ::testing::Values(
                             // one argument with a blank is quoted whole: "/DATA=…\Дані школи\Tar"
                             DataSwitch{"QuotedWhole", {L"/DATA=<place>\\Дані школи\\Tar"}},
                             // two bare words: /DATA=…\Дані школи\Tar
                             DataSwitch{"Bare", {L"/DATA=<place>\\Дані", L"школи\\Tar"}},
                             DataSwitch{"BareBeforeAnotherSwitch",
                                        {L"/DATA=<place>\\Дані", L"школи\\Tar", L"/DESKTOP"}},
                             DataSwitch{"QuotedBeforeAnotherSwitch", {L"/DATA=<place>\\Дані школи\\Tar", L"/DESKTOP"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// D:\Tar where D: is a fixed disk of the machine, C:\Tar where it is not.
TEST(Installer, ChoosesTheDataFolderByDriveD) {
    const fs::path expected = GetDriveTypeW(L"D:\\") == DRIVE_FIXED ? L"D:\\Tar" : L"C:\\Tar";
    const bool existed = fs::exists(expected);
    const Installed installed;
    ASSERT_EQ(installed.install({L"/S"}), 0);
    EXPECT_EQ(read_bytes(installed.settings), "data_folder=" + expected.string() + "\r\n");
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_TRUE(installed.uninstall());
    EXPECT_TRUE(fs::is_directory(expected)) << "the data folder stays";
    if (!existed) fs::remove(expected);
}

}  // namespace
}  // namespace tariff::testing
