#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tariff::testing {

struct ProcessEnd {
    int status;  // -1 when it did not end in time
    std::string out, err;
};

// Runs a Windows program with its standard input, output and error as pipes,
// as cmd with redirections or a script would; waits at most a minute.
ProcessEnd run_windows_program(const std::filesystem::path& program, const std::vector<std::wstring>& args,
                               const std::string& input = {});

}  // namespace tariff::testing
