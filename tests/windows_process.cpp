#include "tests/windows_process.h"

#include <windows.h>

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

std::string read_all(HANDLE pipe) {
    std::string all;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(pipe, chunk, sizeof chunk, &got, nullptr) && got > 0) all.append(chunk, got);
    return all;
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
        CloseHandle(h);
        h = nullptr;
    }
};

}  // namespace

ProcessEnd run_windows_program(const std::filesystem::path& program, const std::vector<std::wstring>& args,
                               const std::string& input) {
    Pipe in(true), out(false), err(false);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = in.read;
    start.hStdOutput = out.write;
    start.hStdError = err.write;
    std::wstring line = quoted(program.wstring());
    for (const std::wstring& a : args) line += L" " + quoted(a);
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(program.wstring().c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &child))
        return {-1, {}, "cannot start " + program.string()};
    Pipe::close(in.read);
    Pipe::close(out.write);
    Pipe::close(err.write);
    std::string out_bytes, err_bytes;
    std::thread out_reader([&] { out_bytes = read_all(out.read); });
    std::thread err_reader([&] { err_bytes = read_all(err.read); });
    DWORD written = 0;
    if (!input.empty()) WriteFile(in.write, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    Pipe::close(in.write);
    const bool ended = WaitForSingleObject(child.hProcess, 60000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(child.hProcess, 1);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    out_reader.join();
    err_reader.join();
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return {ended ? static_cast<int>(status) : -1, out_bytes, err_bytes};
}

}  // namespace tariff::testing
