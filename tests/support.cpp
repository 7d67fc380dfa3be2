#include "tests/support.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "encoding/path_text.h"
#include "files/data_folder.h"
#include "tests/golden_diff.h"

namespace tariff::testing {

// Tests run in parallel processes, and a random device need not differ
// between them: a folder counts as fresh only when this process made it.
TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const auto start = std::chrono::steady_clock::now().time_since_epoch().count();
    do {
        path_ = std::filesystem::temp_directory_path() /
                ("tar-test-" + std::to_string(rd()) + "-" + std::to_string(start) + "-" + std::to_string(counter++));
    } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string school_file(const std::filesystem::path& folder, std::string_view school) {
    return read_bytes(tariffication_path(folder, school));
}

bool updating_golden() {
    const char* update = std::getenv("TAR_UPDATE_GOLDEN");
    return update && std::string_view(update) == "1";
}

std::filesystem::path actual_path(std::string_view name) {
    return std::filesystem::path(TARIFF_ACTUAL_DIR) / path_from_utf8(name);
}

namespace {

void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string differs(const std::filesystem::path& expected_file, std::string_view expected,
                    const std::filesystem::path& actual_file, std::string_view actual) {
    return "--- " + path_to_utf8(expected_file) + (std::filesystem::exists(expected_file) ? "" : " (none)") + "\n+++ " +
           path_to_utf8(actual_file) + "\n" + line_diff(expected, actual);
}

}  // namespace

::testing::AssertionResult same_as_file(const std::filesystem::path& expected_file, std::string_view actual,
                                        const std::filesystem::path& actual_file) {
    const std::string expected = read_bytes(expected_file);
    if (expected == actual) return ::testing::AssertionSuccess();
    write_file(actual_file, actual);
    return ::testing::AssertionFailure() << differs(expected_file, expected, actual_file, actual);
}

::testing::AssertionResult matches_golden(std::string_view name, std::string_view actual) {
    const std::filesystem::path file = std::filesystem::path(TARIFF_GOLDEN_DIR) / path_from_utf8(name);
    if (updating_golden()) write_file(file, actual);
    return same_as_file(file, actual, actual_path(name));
}

FileMap files_in(const std::filesystem::path& folder) {
    FileMap files;
    if (std::filesystem::is_directory(folder))
        for (const auto& e : std::filesystem::directory_iterator(folder))
            files[path_to_utf8(e.path().filename())] = read_bytes(e.path());
    return files;
}

::testing::AssertionResult same_files(const std::filesystem::path& expected_folder, const FileMap& actual,
                                      const std::filesystem::path& actual_folder) {
    const FileMap expected = files_in(expected_folder);
    if (expected == actual) return ::testing::AssertionSuccess();
    std::error_code ec;
    std::filesystem::remove_all(actual_folder, ec);
    for (const auto& [name, bytes] : actual) write_file(actual_folder / path_from_utf8(name), bytes);
    std::string report;
    FileMap names = expected;
    names.insert(actual.begin(), actual.end());
    for (const auto& [name, unused] : names) {
        const auto e = expected.find(name);
        const auto a = actual.find(name);
        if (e != expected.end() && a != actual.end() && e->second == a->second) continue;
        const std::filesystem::path expected_file = expected_folder / path_from_utf8(name);
        const std::filesystem::path actual_file = actual_folder / path_from_utf8(name);
        if (a == actual.end()) {
            report += "--- " + path_to_utf8(expected_file) + "\n+++ (the run left no such file)\n";
        } else {
            report += differs(expected_file, e == expected.end() ? "" : e->second, actual_file, a->second);
        }
    }
    return ::testing::AssertionFailure() << report;
}

void fill_form(Form& form, const FormInput& input) {
    for (const auto& [box, text] : input.texts) form.set_text(box, text);
    for (const std::string& check : input.ticks) form.set_ticked(check, true);
}

std::string enter_teacher(Desk& desk, const FormInput& input) {
    fill_form(desk.form, input);
    desk.click("Command2");
    return desk.file();
}

}  // namespace tariff::testing
