// district_sample DIR: the region of tests/district_region.h made under DIR
// by the real program, and its district's table made by the program's
// --consolidate into DIR/out, for the checks of tests/district_check.sh.
#include <filesystem>
#include <iostream>

#include "encoding/path_text.h"
#include "tests/district_region.h"
#include "tests/program_run.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace tariff::testing;
    if (argc != 2) {
        std::cerr << "usage: district_sample DIR\n";
        return 2;
    }
    const fs::path dir = argv[1];
    make_region(dir / "region", dir / "lists");
    fs::create_directories(dir / "out");
    ProgramRun run({"--consolidate", tariff::path_to_utf8(dir / "region/north"),
                    tariff::path_to_utf8(dir / "region/south"), "--out", tariff::path_to_utf8(dir / "out")},
                   dir);
    const RunEnd end = run.wait();
    std::cout << end.out;
    return end.status;
}
