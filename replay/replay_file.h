#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "replay/replay_reader.h"

namespace tariff {

// The actions of a replay file ("-": standard input, given as `input`), read
// whole and checked before the first one runs; or the exit status to end
// with, after one line on `errors` that says why.
std::variant<std::vector<ReplayAction>, int> load_replay(const std::string& name, std::istream& input,
                                                         std::ostream& errors);

// A message of the window as the replay writes it on standard output, one JSON line.
std::string message_line(const std::string& title, const std::string& text);

}  // namespace tariff
