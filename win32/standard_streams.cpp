/*
 * Connects stdin, stdout and stderr to the parent's console where they lead nowhere, and sets them
 * to binary mode.
 */
#include "win32/standard_streams.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace tariff::win32 {

namespace {

// A handle may be absent, invalid or of no known type; in each case the stream counts as missing.
bool has_handle(DWORD which) {
    HANDLE h = GetStdHandle(which);
    return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

// Kept at file level because an atexit function takes no arguments.
UINT console_code_page = 0;

void restore_code_page() { SetConsoleOutputCP(console_code_page); }

void reopen(std::FILE* stream, const char* device, const char* mode) {
    std::FILE* ignored = nullptr;
    freopen_s(&ignored, device, mode, stream);
}

}  // namespace

void use_standard_streams() {
    const bool in = has_handle(STD_INPUT_HANDLE), out = has_handle(STD_OUTPUT_HANDLE),
               err = has_handle(STD_ERROR_HANDLE);
    // Streams that have a handle are left as they are: with output sent to a file, only the
    // missing ones are reopened. When the parent has no console, attaching fails and nothing is
    // reopened.
    if ((!in || !out || !err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!in) reopen(stdin, "CONIN$", "r");
        if (!out) reopen(stdout, "CONOUT$", "w");
        if (!err) reopen(stderr, "CONOUT$", "w");
        // the lines are UTF-8; the console gets its own code page back at the end
        console_code_page = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(restore_code_page);
    }
    // Binary mode keeps LF from becoming CR LF; a stream with no file behind it has a negative
    // number and is passed over.
    for (std::FILE* stream : {stdin, stdout, stderr})
        if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace tariff::win32
