#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tariff::testing {

// How a run ended: its exit status, or the signal that ended it (status -1).
struct RunEnd {
    int status = -1;
    int signal = 0;
    std::string out, err;
};

// The tariffication program built with the tests, started as a process of its
// own. Its standard input is empty; its output and errors go to files in
// `logs` and are read when it ends.
class ProgramRun {
public:
    ProgramRun(const std::vector<std::string>& args, const std::filesystem::path& logs,
               const std::vector<std::pair<std::string, std::string>>& env = {});
    ~ProgramRun();  // kills a run still going
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    void kill();
    // Waits for the end; a run that outlasts the limit is killed and ends with SIGKILL.
    RunEnd wait(std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
    pid_t pid_ = -1;
    std::filesystem::path out_, err_;
};

}  // namespace tariff::testing
