// The read-mes name each menu command's key as the menu has it: a key told
// wrong there is a key the operator presses in vain.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "form/menu_table.h"
#include "replay/command_line.h"

namespace tariff::testing {
namespace {

std::string read_text(const char* file) {
    std::ifstream in(std::string(TARIFF_SOURCE_DIR) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Line ends and runs of blanks as one blank, as the text reads.
std::string one_line(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r';
        if (blank && (line.empty() || line.back() == ' ')) continue;
        line += blank ? ' ' : c;
    }
    return line;
}

struct Named {
    std::string caption, keys;
};

// Every "«Меню → Команда» (Клавіші)" of a text.
std::vector<Named> named_keys(const std::string& text) {
    std::vector<Named> named;
    const std::string arrow = " → ", open = "«", close = "» (";
    for (std::size_t at = text.find(arrow); at != std::string::npos; at = text.find(arrow, at + 1)) {
        const std::size_t end = text.find(close, at);
        const std::size_t next_open = text.find(open, at);
        if (end == std::string::npos || (next_open != std::string::npos && next_open < end)) continue;
        const std::size_t keys_end = text.find(')', end);
        named.push_back({text.substr(at + arrow.size(), end - at - arrow.size()),
                         text.substr(end + close.size(), keys_end - end - close.size())});
    }
    return named;
}

// Every "--option" a text names, the manual page's "\-\-option" read as one.
std::set<std::string> options_named(std::string text) {
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
    std::set<std::string> options;
    for (std::size_t at = 0; (at = text.find("--", at)) != std::string::npos;) {
        std::size_t end = at + 2;
        while (end < text.size() && (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
        if (end > at + 2) options.insert(text.substr(at, end - at));
        at = end;
    }
    return options;
}

// The manual page and --help name the same options, and the program takes
// each of them: an option told in one and not the other is one a user never
// finds, or types in vain.
TEST(CommandLineHelp, TheManualPageAndHelpNameEveryOptionTheProgramTakes) {
    const std::set<std::string> help = options_named(usage());
    const std::set<std::string> manual = options_named(read_text("packaging/tarifikatsiya.1"));
    EXPECT_EQ(manual, help);
    for (const char* option : {"--dir", "--settings", "--replay", "--consolidate", "--out", "--help"})
        EXPECT_TRUE(help.contains(option)) << option;
    for (const std::string& option : help) {
        const std::string_view args[] = {option};
        const auto parsed = parse_command_line(args);
        if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
            EXPECT_EQ(error->reason.find("unknown option"), std::string::npos) << option << ": " << error->reason;
        }
    }
}

struct ReadMe {
    const char* name;
    const char* file;
};

void PrintTo(const ReadMe& r, std::ostream* out) { *out << r.name; }

class ReadMeKeys : public ::testing::TestWithParam<ReadMe> {};

TEST_P(ReadMeKeys, AreTheMenusKeys) {
    const std::vector<Named> named = named_keys(one_line(read_text(GetParam().file)));
    ASSERT_FALSE(named.empty());
    for (const Named& n : named) {
        const MenuCommand* command = nullptr;
        for (const MenuCommand& c : menu_commands())
            if (c.caption == n.caption) command = &c;
        ASSERT_NE(command, nullptr) << "no command «" << n.caption << "» in the menu";
        EXPECT_EQ(command->shortcut, n.keys) << n.caption;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadMeKeys,
                         ::testing::Values(ReadMe{"Guide", "docs/operator-guide.md"},
                                           ReadMe{"PortableReadMe", "packaging/windows/README.txt.in"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
