#pragma once

#include <filesystem>
#include <string>

namespace tariff {

// Why a file could not be written, in the operator's words; only an error
// that no entry knows shows the system's own text.
#ifdef _WIN32
std::string system_reason(unsigned long code, const std::filesystem::path& file);
#else
std::string system_reason(int code);
#endif

// Why a file or a folder could not be read: a refusal to read is never told
// as one to write. On Windows `file` is the file read, empty for a folder
// that could not be listed.
#ifdef _WIN32
std::string read_reason(unsigned long code, const std::filesystem::path& file);
#else
std::string read_reason(int code);
#endif

}  // namespace tariff

namespace tariff {

// What stands where the file should be, when it is not a regular file of its own.
inline constexpr const char* fifo_in_place = "на місці файлу стоїть канал (FIFO), а не звичайний файл";
inline constexpr const char* device_in_place = "на місці файлу стоїть пристрій, а не звичайний файл";
inline constexpr const char* socket_in_place = "на місці файлу стоїть сокет, а не звичайний файл";
inline constexpr const char* folder_in_place = "на місці файлу стоїть папка";
inline constexpr const char* symlink_in_place =
    "на місці файлу стоїть символьне посилання, а програма пише лише у звичайні файли папки даних";
inline constexpr const char* hard_link_in_place =
    "у файлу є ще одна назва (жорстке посилання), тож запис змінив би й інший файл поза тарифікацією";
// The same, for a file that is only read.
inline constexpr const char* symlink_read_in_place =
    "на місці файлу стоїть символьне посилання, а програма читає лише звичайні файли, не переходячи за посиланнями";
inline constexpr const char* hard_link_read_in_place =
    "у файлу є ще одна назва (жорстке посилання), а програма читає тарифікацію лише з файлу однієї назви, щоб той "
    "самий список не взяти двічі";

}  // namespace tariff
