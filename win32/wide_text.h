#pragma once

#include <string>
#include <string_view>

namespace tariff::win32 {

// The model holds UTF-8; Windows takes and gives UTF-16.
std::wstring wide(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace tariff::win32
