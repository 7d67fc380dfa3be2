#ifdef _WIN32

#include <windows.h>

#include "files/read_file.h"
#include "files/reparse_point.h"
#include "files/system_reason.h"

namespace tariff {

namespace {

ReadFailure failure(const std::filesystem::path& file) {
    const DWORD code = GetLastError();
    return ReadFailure{system_reason(code, file), code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND};
}

HANDLE open_handle(const std::filesystem::path& file, DWORD flags) {
    return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | flags, nullptr);
}

std::variant<std::string, ReadFailure> read_open(HANDLE h, const std::filesystem::path& file, ReadLimit limit) {
    if (GetFileType(h) != FILE_TYPE_DISK) return ReadFailure{device_in_place};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) return failure(file);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return ReadFailure{folder_in_place};
    if (info.nNumberOfLinks > 1) return ReadFailure{hard_link_in_place};
    const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > limit.bytes) return ReadFailure{too_large_text(limit)};
    // a byte more than the file holds, so that the read which finds its end
    // needs no larger buffer: the file is held once, never doubled
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > limit.bytes) return ReadFailure{too_large_text(limit)};
            bytes.resize(bytes.size() + 65536);
        }
        DWORD n = 0;
        if (!ReadFile(h, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &n, nullptr))
            return failure(file);
        if (n == 0) break;
        done += n;
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

std::variant<std::string, ReadFailure> read_regular_file(const std::filesystem::path& file, ReadLimit limit) {
    HANDLE h = open_handle(file, FILE_FLAG_OPEN_REPARSE_POINT);
    if (h == INVALID_HANDLE_VALUE) return failure(file);
    if (leads_elsewhere(h)) {
        CloseHandle(h);
        return ReadFailure{symlink_in_place};
    }
    if (is_reparse_point(h)) {
        CloseHandle(h);
        h = open_handle(file, 0);
        if (h == INVALID_HANDLE_VALUE) return failure(file);
    }
    auto read = read_open(h, file, limit);
    CloseHandle(h);
    return read;
}

}  // namespace tariff

#endif
