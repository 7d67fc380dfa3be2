#include "files/read_file.h"

namespace tariff {

std::string too_large_text(ReadLimit limit) { return "файл завеликий (понад " + std::string(limit.words) + ")"; }

}  // namespace tariff
