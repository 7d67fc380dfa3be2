/*
 * Parses settings text into lines that hold their raw form beside their key and value, and writes
 * them back by replacing the whole file. The raw form serves the rewrite, lookups go by key; a
 * comment, a blank or a damaged line has an empty key, so a search for a real key passes it by. A
 * read that fails still gives usable, empty settings, with the reason in a SettingsProblems.
 */
#include "settings/settings_file.h"

#include <system_error>

#include "encoding/path_text.h"
#include "encoding/utf8.h"
#include "files/atomic_file.h"
#include "files/file_output.h"
#include "files/read_file.h"

namespace tariff {

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Why a line is no setting, or "" when it is one (or a comment or a blank).
std::string_view damage(std::string_view line, std::string_view content) {
    // This test stands before the one for comments, so a comment in another encoding is told as
    // well.
    if (!is_utf8(line)) return "текст не в кодуванні UTF-8";
    if (content.empty() || content.front() == '#') return {};
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) return "немає знака «=» між назвою і значенням";
    if (trimmed(content.substr(0, equals)).empty()) return "немає назви перед знаком «=»";
    return {};
}

}  // namespace

std::string line_problem(const std::string& file, std::size_t number, std::string_view why) {
    return "Файл налаштувань «" + file + "», рядок " + std::to_string(number) + ": " + std::string(why) +
           ", тому рядок пропущено. Виправте або видаліть цей рядок.";
}

void SettingsProblems::add(std::string problem) {
    if (first_.size() < told)
        first_.push_back(std::move(problem));
    else
        ++more_;
}

void SettingsProblems::add(const SettingsProblems& other) {
    // The quoted problems go through add one at a time, so those past the limit are counted: four
    // here and three from `other` make five quoted and two counted.
    for (const std::string& p : other.first_) add(p);
    more_ += other.more_;
}

std::string SettingsProblems::message() const {
    // The rest is counted only once `told` problems are quoted, so a single quoted one has no
    // count to mention.
    if (first_.size() == 1) return first_.front();
    std::string text;
    for (const std::string& p : first_) text += (text.empty() ? "" : "\n") + p;
    if (more_ > 0) text += "\nЗіпсованих рядків далі ще: " + std::to_string(more_) + ".";
    return text;
}

Settings Settings::parse(std::string_view text, const std::string& file_name, SettingsProblems& problems) {
    // Left in place, the mark would become part of the first line's key. A rewrite does not put it
    // back.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark an editor put in
    Settings settings;
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without LF takes the rest of the text; a LF at the very end starts no
        // further line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string_view content = trimmed(line);
        // The raw line is stored whatever the checks below say, so entry i stays line i + 1 of the
        // file. The numbers starting_with gives rest on this.
        Line kept{std::string(line), {}, {}};
        if (const std::string_view why = damage(line, content); !why.empty()) {
            problems.add(line_problem(file_name, number, why));
        } else if (!content.empty() && content.front() != '#') {
            // The first "=" splits the line: "a=b=c" has the key "a" and the value "b=c", and "a="
            // has an empty value.
            const auto equals = content.find('=');
            kept.key = trimmed(content.substr(0, equals));
            kept.value = trimmed(content.substr(equals + 1));
        }
        settings.lines_.push_back(std::move(kept));
    }
    return settings;
}

std::optional<std::string> Settings::value(std::string_view key) const {
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line)
        if (line->key == key) return line->value;
    return std::nullopt;
}

void Settings::set(std::string_view key, std::string_view value) {
    // The texts are joined without escaping, so both must fit on one line, and blanks around them
    // are trimmed at the next read. Earlier lines of the same key stay as they are, since the last
    // one counts.
    Line line{std::string(key) + "=" + std::string(value), std::string(key), std::string(value)};
    for (auto at = lines_.rbegin(); at != lines_.rend(); ++at)
        if (at->key == key) {
            *at = std::move(line);
            return;
        }
    lines_.push_back(std::move(line));
}

void Settings::erase(std::string_view key) {
    std::erase_if(lines_, [&](const Line& line) { return line.key == key; });
}

std::string Settings::text() const {
    std::string text;
    for (const Line& line : lines_) text.append(line.text).append("\n");
    return text;
}

std::vector<Settings::Numbered> Settings::starting_with(std::string_view prefix) const {
    std::vector<Numbered> found;
    // After set or erase the numbers follow the list as it would be written, not the file as it
    // was read.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].key.empty() && std::string_view(lines_[i].key).starts_with(prefix))
            found.push_back({i + 1, lines_[i].key, lines_[i].value});
    return found;
}

SettingsRead read_settings(const std::filesystem::path& file) {
    SettingsRead read;
    const auto text = read_regular_file(file, settings_limit);
    if (const auto* failure = std::get_if<ReadFailure>(&text)) {
        if (!failure->missing)
            read.problems.add("Файл налаштувань «" + path_to_utf8(file) + "» не прочитано: " + failure->reason +
                              ", тож програма працює без нього.");
        return read;
    }
    read.settings = Settings::parse(std::get<std::string>(text), path_to_utf8(file), read.problems);
    return read;
}

std::optional<std::string> write_settings(const std::filesystem::path& file, const Settings& settings) {
    const auto failure = [&](const std::string& reason) {
        return "Не вдалося записати файл налаштувань «" + path_to_utf8(file) + "»: " + reason + ".";
    };
    std::error_code ec;
    // a bare file name lies in the current folder, which is there
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    // An existing folder is no error for create_directories, and when the call is skipped `ec`
    // stays clear, so this catches just a folder that could not be made.
    if (ec) return failure("не вдалося створити папку «" + path_to_utf8(file.parent_path()) + "»");
    if (const auto written = write_file_atomically(file, settings.text())) return failure(written->reason);
    return std::nullopt;
}

}  // namespace tariff
