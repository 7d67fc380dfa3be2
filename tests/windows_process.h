#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tariff::testing {

struct ProcessEnd {
    int status;  // -1 when it did not end in time
    std::string out, err;
};

// A Windows program started with its standard input, output and error as
// pipes, as cmd with redirections or a script would, and left running: its
// output is read as it comes. One still running at the end is killed.
class WindowsProgram {
public:
    WindowsProgram(const std::filesystem::path& program, const std::vector<std::wstring>& args);
    ~WindowsProgram();
    WindowsProgram(const WindowsProgram&) = delete;
    WindowsProgram& operator=(const WindowsProgram&) = delete;

    bool started() const;
    void send(std::string_view input);
    void close_input();
    // Whether its standard output has shown the text within the time.
    bool shows(std::string_view text, std::chrono::milliseconds within = std::chrono::seconds(30)) const;
    // Ends it as a kill would, with status 9, nothing of it run after.
    void kill();
    ProcessEnd end(std::chrono::milliseconds within = std::chrono::minutes(1));

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

// Runs a Windows program to its end with the input given; waits at most a minute.
ProcessEnd run_windows_program(const std::filesystem::path& program, const std::vector<std::wstring>& args,
                               const std::string& input = {});

}  // namespace tariff::testing
