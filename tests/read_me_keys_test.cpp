// The read-mes name each menu command's key as the menu has it: a key told
// wrong there is a key the operator presses in vain.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "form/menu_table.h"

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
                         ::testing::Values(ReadMe{"Guide", "README.md"},
                                           ReadMe{"PortableReadMe", "packaging/windows/README.txt.in"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tariff::testing
