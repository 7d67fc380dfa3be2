#include "tests/windows_process.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace tariff::testing {

namespace {

// Quoted as CommandLineToArgvW reads it back, where it needs quotes: an
// installer takes its switches (/S) only bare.
std::wstring quoted(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

struct Pipe {
    HANDLE read = nullptr, write = nullptr;
    explicit Pipe(bool child_reads) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        CreatePipe(&read, &write, &inherit, 0);
        // only the child's end is inherited
        SetHandleInformation(child_reads ? write : read, HANDLE_FLAG_INHERIT, 0);
    }
    ~Pipe() {
        for (HANDLE h : {read, write})
            if (h) CloseHandle(h);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    static void close(HANDLE& h) {
        if (h) CloseHandle(h);
        h = nullptr;
    }
};

}  // namespace

struct WindowsProgram::Running {
    Pipe in{true}, out{false}, err{false};
    PROCESS_INFORMATION child{};
    mutable std::mutex lock;
    std::string out_bytes, err_bytes;
    std::thread out_reader, err_reader;

    // Until the program has ended and its pipe is empty. Not until the pipe's
    // end: a process wine starts on the program's behalf (its desktop, a
    // service) may inherit the program's output and hold it open long after.
    void read_all(HANDLE pipe, std::string& into) {
        char chunk[4096];
        for (;;) {
            const bool ended = WaitForSingleObject(child.hProcess, 0) == WAIT_OBJECT_0;
            DWORD ready = 0;
            if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &ready, nullptr)) return;  // every writer gone
            if (ready == 0) {
                if (ended) return;
                Sleep(5);
                continue;
            }
            DWORD got = 0;
            if (!ReadFile(pipe, chunk, std::min<DWORD>(ready, sizeof chunk), &got, nullptr) || got == 0) return;
            const std::lock_guard<std::mutex> hold(lock);
            into.append(chunk, got);
        }
    }
};

WindowsProgram::WindowsProgram(const std::filesystem::path& program, const std::vector<std::wstring>& args)
    : running_(std::make_unique<Running>()) {
    Running& r = *running_;
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = r.in.read;
    start.hStdOutput = r.out.write;
    start.hStdError = r.err.write;
    std::wstring line = quoted(program.wstring());
    for (const std::wstring& a : args) line += L" " + quoted(a);
    if (!CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &r.child)) {
        r.err_bytes = "cannot start " + program.string();
        r.child = {};
        return;
    }
    Pipe::close(r.in.read);
    Pipe::close(r.out.write);
    Pipe::close(r.err.write);
    r.out_reader = std::thread([&r] { r.read_all(r.out.read, r.out_bytes); });
    r.err_reader = std::thread([&r] { r.read_all(r.err.read, r.err_bytes); });
}

WindowsProgram::~WindowsProgram() {
    if (started()) end(std::chrono::milliseconds(0));
}

bool WindowsProgram::started() const { return running_->child.hProcess != nullptr; }

void WindowsProgram::send(std::string_view input) {
    DWORD written = 0;
    if (running_->in.write && !input.empty())
        WriteFile(running_->in.write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
}

void WindowsProgram::close_input() { Pipe::close(running_->in.write); }

bool WindowsProgram::shows(std::string_view text, std::chrono::milliseconds within) const {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        {
            const std::lock_guard<std::mutex> hold(running_->lock);
            if (running_->out_bytes.find(text) != std::string::npos) return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void WindowsProgram::kill() {
    if (started()) TerminateProcess(running_->child.hProcess, 9);
}

ProcessEnd WindowsProgram::end(std::chrono::milliseconds within) {
    Running& r = *running_;
    if (!started()) return {-1, {}, r.err_bytes};
    close_input();
    const bool ended = WaitForSingleObject(r.child.hProcess, static_cast<DWORD>(within.count())) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(r.child.hProcess, 1);
    WaitForSingleObject(r.child.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(r.child.hProcess, &status);
    r.out_reader.join();
    r.err_reader.join();
    CloseHandle(r.child.hThread);
    CloseHandle(r.child.hProcess);
    r.child = {};
    return {ended ? static_cast<int>(status) : -1, r.out_bytes, r.err_bytes};
}

ProcessEnd run_windows_program(const std::filesystem::path& program, const std::vector<std::wstring>& args,
                               const std::string& input) {
    WindowsProgram running(program, args);
    running.send(input);
    return running.end();
}

}  // namespace tariff::testing
