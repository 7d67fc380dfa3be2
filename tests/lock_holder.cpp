// Another process on the school's statement, as a second window of the program
// or another program would be: `lock_holder FILE lock` opens the file and holds
// its lock as every writer takes it, `lock_holder FILE open` only keeps it
// open. It says "ready" on its standard output once it holds, and lets go when
// its standard input closes (or when it is killed).
#include <windows.h>

#include <string_view>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const std::wstring_view how = argv[2];
    HANDLE file =
        CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    OVERLAPPED whole{};
    if (how == L"lock" && !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) return 1;
    DWORD n = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "ready\n", 6, &n, nullptr);
    char byte = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &n, nullptr) && n > 0) {
    }
    CloseHandle(file);
    return 0;
}
