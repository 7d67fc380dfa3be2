// "Запам'ятати школу й розряди" and "Забути збережене": what a new window
// starts with.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "settings/settings_file.h"
#include "tests/support.h"

namespace tariff::testing {
namespace {

namespace fs = std::filesystem;

struct Window {
    Form form;
    RecordingMessenger messages;
    Commands commands;

    Window(const fs::path& folder, const fs::path& settings) : commands(form, folder, messages, Flush::No) {
        commands.use_settings(settings);
    }
};

constexpr std::array<const char*, 10> kept_boxes{"Text1",   "Text110", "Text111", "Text112", "Text113",
                                                 "Text114", "Text115", "Text116", "Text117", "Text123"};

TEST(RememberedForm, ANewWindowStartsWithTheSchoolAndTheScaleExactly) {
    TempFolder folder;
    const fs::path settings = folder.path() / "config" / "settings.ini";
    const std::array<const char*, 10> typed{" ЗОШ «Надія» ", "5815", "1474 ", "",   "\"1678\"",
                                            "1806",          "2100", "25",    "40", " 1995"};
    {
        Window first(folder.path(), settings);
        for (std::size_t i = 0; i < typed.size(); ++i) first.form.set_text(kept_boxes[i], typed[i]);
        first.commands.remember();
        ASSERT_EQ(first.messages.shown.size(), 1u);
        EXPECT_EQ(first.messages.shown[0].title, "Повідомлення!");
    }
    Window second(folder.path(), settings);
    for (std::size_t i = 0; i < typed.size(); ++i) EXPECT_EQ(second.form.text(kept_boxes[i]), typed[i]) << i;

    second.commands.forget();
    Window third(folder.path(), settings);
    const Form defaults;
    for (const char* box : kept_boxes) EXPECT_EQ(third.form.text(box), defaults.text(box)) << box;
}

// The deputies' rate is a line of its own only while it is typed: settings
// kept with Text123 empty are those kept before it had a box, and emptying it
// takes the line away, so the deputies are paid at the director's rate again.
TEST(RememberedForm, KeepsTheDeputiesRateOnlyWhileItIsTyped) {
    TempFolder folder;
    const fs::path settings = folder.path() / "settings.ini";
    Window w(folder.path(), settings);
    w.commands.remember();
    const std::string without = read_bytes(settings);
    EXPECT_EQ(without.find("rate_deputies"), std::string::npos) << without;
    w.form.set_text("Text123", "8058");
    w.commands.remember();
    EXPECT_NE(read_bytes(settings).find("rate_deputies=8058\n"), std::string::npos) << read_bytes(settings);
    w.form.set_text("Text123", "");
    w.commands.remember();
    EXPECT_EQ(read_bytes(settings), without);
}

TEST(RememberedForm, KeepsTheOtherLinesOfTheSettingsFile) {
    TempFolder folder;
    const fs::path settings = folder.path() / "settings.ini";
    std::ofstream(settings) << "# мої налаштування\ndata_folder=/srv/tar\n";
    Window w(folder.path(), settings);
    w.commands.remember();
    w.commands.forget();
    EXPECT_EQ(read_bytes(settings), "# мої налаштування\ndata_folder=/srv/tar\n");
}

TEST(RememberedForm, RefusesALineBreakAndWritesNothing) {
    TempFolder folder;
    const fs::path settings = folder.path() / "settings.ini";
    Window w(folder.path(), settings);
    w.form.set_text("Text1", "ЗОШ\r\n№ 5");
    w.commands.remember();
    ASSERT_EQ(w.messages.shown.size(), 1u);
    EXPECT_EQ(w.messages.shown[0].text,
              "Поле «назва школи» (Text1) містить перехід на новий рядок, тож його не запам'ятати. Приберіть його і "
              "запам'ятайте ще раз.");
    EXPECT_FALSE(fs::exists(settings));
}

TEST(RememberedForm, WithoutASettingsFileSaysSo) {
    TempFolder folder;
    Window w(folder.path(), {});
    w.commands.remember();
    w.commands.forget();
    ASSERT_EQ(w.messages.shown.size(), 2u);
    EXPECT_NE(w.messages.shown[0].text.find("--settings"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace tariff::testing
