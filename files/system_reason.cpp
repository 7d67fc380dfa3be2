#include "files/system_reason.h"

#include <array>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
// mingw-w64's headers lack it
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif
#endif

namespace tariff {

namespace {

struct Reason {
    unsigned long code;
    const char* text;
};

constexpr const char* io_error = "помилка введення-виведення на диску";
constexpr const char* disk_full = "диск заповнено";
constexpr const char* no_permission = "немає дозволу на запис";
constexpr const char* read_only = "диск лише для читання";
constexpr const char* quota = "вичерпано дозволене вам місце на диску (квоту)";
constexpr const char* invalid = "файлова система не дозволяє такого запису";

constexpr const char* no_folder = "немає такої папки";
constexpr const char* no_read_permission = "немає дозволу на читання";
constexpr const char* busy = "файл зайнято іншою програмою";
constexpr const char* too_long = "задовга назва файлу";

#ifdef _WIN32

constexpr std::array reasons{
    Reason{ERROR_FILE_NOT_FOUND, no_folder},
    Reason{ERROR_PATH_NOT_FOUND, no_folder},
    Reason{ERROR_ACCESS_DENIED, no_permission},
    Reason{ERROR_SHARING_VIOLATION, "файл відкрито іншою програмою"},
    Reason{ERROR_LOCK_VIOLATION, "файл відкрито іншою програмою"},
    Reason{ERROR_DISK_FULL, disk_full},
    Reason{ERROR_HANDLE_DISK_FULL, disk_full},
    Reason{ERROR_DISK_QUOTA_EXCEEDED, quota},
    Reason{ERROR_WRITE_PROTECT, "диск захищено від запису"},
    Reason{ERROR_CRC, io_error},
    Reason{ERROR_IO_DEVICE, io_error},
    Reason{ERROR_GEN_FAILURE, io_error},
    Reason{ERROR_WRITE_FAULT, io_error},
    Reason{ERROR_READ_FAULT, io_error},
    Reason{ERROR_INVALID_PARAMETER, invalid},
    Reason{ERROR_INVALID_FUNCTION, invalid},
    Reason{ERROR_NOT_SUPPORTED, invalid},
    Reason{ERROR_DIRECTORY, folder_in_place},
    Reason{ERROR_CANT_RESOLVE_FILENAME, symlink_in_place},
    Reason{ERROR_TOO_MANY_LINKS, "у файлу забагато назв (посилань)"},
    Reason{ERROR_BUSY, busy},
    Reason{ERROR_NOT_READY, "диск не готовий (носій вийнято?)"},
    Reason{ERROR_FILENAME_EXCED_RANGE, too_long},
    Reason{ERROR_INVALID_NAME, "неприпустима назва файлу"},
    Reason{ERROR_NETNAME_DELETED, "зникло з'єднання з мережевим диском"},
    Reason{ERROR_UNEXP_NET_ERR, "зникло з'єднання з мережевим диском"},
};

std::string system_text(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8;
    if (n > 0) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
        utf8.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), utf8.data(), size, nullptr, nullptr);
    }
    LocalFree(text);
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == '.')) utf8.pop_back();
    return utf8.empty() ? "системна помилка " + std::to_string(code) : utf8;
}

}  // namespace

std::string system_reason(unsigned long code, const std::filesystem::path& file) {
    std::error_code ec;
    // Windows says "access denied" for a folder where the file should be
    if (code == ERROR_ACCESS_DENIED && std::filesystem::is_directory(file, ec)) return folder_in_place;
    for (const Reason& r : reasons)
        if (r.code == code) return r.text;
    return system_text(code);
}

std::string read_reason(unsigned long code, const std::filesystem::path& file) {
    std::error_code ec;
    // a folder opened as a file is denied too
    if (code == ERROR_ACCESS_DENIED && (file.empty() || !std::filesystem::is_directory(file, ec)))
        return no_read_permission;
    if (code == ERROR_CANT_RESOLVE_FILENAME) return symlink_read_in_place;
    return system_reason(code, file);
}

#else

constexpr std::array reasons{
    Reason{EIO, io_error},
    Reason{ENOSPC, disk_full},
    Reason{EDQUOT, quota},
    Reason{EACCES, no_permission},
    Reason{EPERM, "файл захищено від змін, або немає дозволу на запис"},
    Reason{EROFS, read_only},
    Reason{EINVAL, invalid},
    Reason{EISDIR, folder_in_place},
    Reason{ENOENT, no_folder},
    Reason{ENOTDIR, "частина шляху не є папкою"},
    Reason{ELOOP, symlink_in_place},
    Reason{EMLINK, "у файлу забагато назв (посилань)"},
    Reason{EBUSY, busy},
    Reason{ETXTBSY, "файл зайнято: його виконує інша програма"},
    Reason{EAGAIN, "файл тимчасово зайнято іншою програмою"},
    Reason{EWOULDBLOCK, "файл тимчасово зайнято іншою програмою"},
    Reason{ENXIO, "на місці файлу стоїть пристрій, а не звичайний файл"},
    Reason{ENAMETOOLONG, too_long},
    Reason{EFBIG, "файл завеликий"},
    Reason{ENOLCK, "файл не вдалося замкнути від інших програм"},
    Reason{EINTR, "запис перервано"},
};

}  // namespace

std::string system_reason(int code) {
    for (const Reason& r : reasons)
        if (r.code == static_cast<unsigned long>(code)) return r.text;
    return std::strerror(code);
}

std::string read_reason(int code) {
    switch (code) {
        case EACCES:
        case EPERM: return no_read_permission;
        case ELOOP:
        case EMLINK: return symlink_read_in_place;
        case EINTR: return "читання перервано";
        default: return system_reason(code);
    }
}

#endif

}  // namespace tariff
