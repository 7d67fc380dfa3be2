#include "replay/replay_file.h"

#include <fstream>

#include "encoding/path_text.h"
#include "replay/json_line.h"

namespace tariff {

namespace {

constexpr int bad_usage = 2;
// a replay is read whole before it runs; far beyond any recorded session
constexpr std::streamsize max_replay_bytes = std::streamsize{64} << 20;

bool read_all(std::istream& in, std::string& content) {
    std::vector<char> chunk(1 << 16);
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        content.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (static_cast<std::streamsize>(content.size()) > max_replay_bytes) return false;
    }
    return true;
}

}  // namespace

std::variant<std::vector<ReplayAction>, int> load_replay(const std::string& name, std::istream& input,
                                                         std::ostream& errors) {
    std::string content;
    bool within_limit;
    if (name == "-") {
        within_limit = read_all(input, content);
    } else {
        std::ifstream file(path_from_utf8(name), std::ios::binary);
        if (!file) {
            errors << "tarifikatsiya: cannot read the replay " << name << '\n';
            return bad_usage;
        }
        within_limit = read_all(file, content);
        if (file.bad()) {
            errors << "tarifikatsiya: cannot read the replay " << name << '\n';
            return bad_usage;
        }
    }
    if (!within_limit) {
        errors << "tarifikatsiya: the replay " << name << " is larger than " << (max_replay_bytes >> 20) << " MiB\n";
        return bad_usage;
    }
    auto read = read_replay(content);
    if (auto* error = std::get_if<ReplayError>(&read)) {
        errors << describe(*error) << '\n';
        return bad_usage;
    }
    auto& actions = std::get<std::vector<ReplayAction>>(read);
    // a replay without actions is a recording gone wrong, not a session that did nothing
    if (actions.empty()) {
        errors << "tarifikatsiya: the replay " << name << " holds no actions\n";
        return bad_usage;
    }
    return std::move(actions);
}

std::string message_line(const std::string& title, const std::string& text) {
    return "{\"title\": " + json_quote(title) + ", \"text\": " + json_quote(text) + "}";
}

}  // namespace tariff
