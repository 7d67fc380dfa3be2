#include "tests/support.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "files/data_folder.h"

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

std::string golden(std::string_view name, std::string_view actual) {
    const std::filesystem::path file = std::filesystem::path(TARIFF_GOLDEN_DIR) / std::string(name);
    if (const char* update = std::getenv("TAR_UPDATE_GOLDEN"); update && std::string_view(update) == "1") {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << actual;
    }
    return read_bytes(file);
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
