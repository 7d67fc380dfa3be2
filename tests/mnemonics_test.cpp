// The letters Alt reaches menus, commands and the form's groups by: each in
// its caption, none twice where Alt could mean either.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "form/control_table.h"
#include "form/menu_table.h"
#include "form/mnemonics.h"

namespace tariff::testing {
namespace {

TEST(Mnemonics, EveryMenuAndCommandHasALetterOfItsCaptionNoneTwiceInAMenu) {
    std::map<std::string_view, std::set<char32_t>> taken;
    for (const MenuCommand& c : menu_commands()) {
        const auto letter = mnemonic_of(c.name);
        ASSERT_TRUE(letter) << c.name;
        EXPECT_NE(c.caption.find(*letter), std::string_view::npos) << c.name;
        EXPECT_TRUE(taken[c.menu].insert(folded_letter(*letter)).second) << c.name << " in " << c.menu;
    }
    std::set<char32_t> titles;
    for (const auto& [menu, letters] : taken) {
        const auto letter = mnemonic_of(menu);
        ASSERT_TRUE(letter) << menu;
        EXPECT_TRUE(menu.starts_with(*letter) || menu.find(*letter) != std::string_view::npos) << menu;
        EXPECT_TRUE(titles.insert(folded_letter(*letter)).second) << menu;
    }
    for (const Mnemonic& m : menu_item_mnemonics()) EXPECT_NE(menu_command(m.name), nullptr) << m.name;
}

TEST(Mnemonics, TheFormsGroupsTakeNoMenusLetterAndLeadToTheirFirstControl) {
    std::set<char32_t> letters;
    for (const Mnemonic& m : menu_title_mnemonics()) letters.insert(folded_letter(m.letter));
    const auto order = focus_order();
    const auto place = [&](std::string_view name) { return std::ranges::find(order, name) - order.begin(); };
    for (const FormMnemonic& m : form_mnemonics()) {
        const Control& caption = control(m.caption.name);
        EXPECT_NE(caption.caption.find(m.caption.letter), std::string::npos) << caption.name;
        EXPECT_TRUE(letters.insert(folded_letter(m.caption.letter)).second) << caption.name;
        ASSERT_LT(place(m.target), std::ssize(order)) << m.target;
        if (caption.kind == Kind::Frame)
            // the frame's first control in the focus order
            for (std::string_view name : order.subspan(0, static_cast<std::size_t>(place(m.target))))
                EXPECT_NE(control(name).container, Container::Frame1) << name;
        else if (caption.kind == Kind::Label)
            EXPECT_LT(control_index(caption.name), control_index(m.target)) << "a label stands before its box";
        else
            EXPECT_EQ(m.target, caption.name);
    }
}

struct CaptionCase {
    const char* name;
    const char* caption;
    const char* letter;
    const char* marked;
};

constexpr CaptionCase caption_cases[] = {
    {"first_letter", "Уроки", "У", "&Уроки"},
    {"inside", "Кабінет", "б", "Ка&бінет"},
    {"first_of_two", "Педагог-організатор", "г", "Педа&гог-організатор"},
    {"literal_ampersand_before", "A & B", "B", "A && &B"},
    {"literal_ampersand_after", "B & C", "B", "&B && C"},
    {"letter_missing", "R&D", "Я", "R&&D"},
};

class Marked : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Marked, PutsTheMarkBeforeTheLetterAndDoublesALiteralAmpersand) {
    EXPECT_EQ(with_mnemonic(GetParam().caption, GetParam().letter), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(Captions, Marked, ::testing::ValuesIn(caption_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mnemonics, FoldUkrainianLettersOfEitherCase) {
    EXPECT_EQ(folded_letter("І"), folded_letter("і"));
    EXPECT_EQ(folded_letter("Ї"), folded_letter("ї"));
    EXPECT_EQ(folded_letter("Ґ"), folded_letter("ґ"));
    EXPECT_EQ(folded_letter("Щ"), folded_letter("щ"));
    EXPECT_EQ(folded_letter("F"), folded_letter("f"));
    EXPECT_NE(folded_letter("І"), folded_letter("I"));
}

struct KeyCase {
    const char* name;
    char32_t typed, ukrainian;
};

constexpr KeyCase key_cases[] = {
    {"latin_small", U'i', U'ш'},
    {"latin_capital", U'R', U'к'},
    {"latin_punctuation_key", U'[', U'х'},
    {"apostrophe_key", U'\'', U'є'},
    {"ukrainian_as_it_is", U'Л', U'л'},
    {"russian_yery_is_i", U'ы', U'і'},
    {"russian_hard_sign_is_yi", U'Ъ', U'ї'},
    {"russian_e_is_ye", U'э', U'є'},
    {"digit_no_letter", U'5', U'5'},
};

class LetterKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LetterKeys, ReadAsTheUkrainianLetterOnTheSameKey) {
    EXPECT_EQ(key_letter(GetParam().typed), GetParam().ukrainian);
}

INSTANTIATE_TEST_SUITE_P(Keys, LetterKeys, ::testing::ValuesIn(key_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A letter no Latin key reaches is a letter the operator cannot press with
// the English layout on; two keys on one letter would make one of them dead.
TEST(Mnemonics, EveryLetterIsOnOneLatinKey) {
    const std::u32string latin = U"qwertyuiop[]asdfghjkl;'zxcvbnm,.";
    std::set<char32_t> ukrainian;
    for (const char32_t key : latin) {
        EXPECT_NE(key_letter(key), key) << static_cast<unsigned>(key);
        EXPECT_TRUE(ukrainian.insert(key_letter(key)).second) << static_cast<unsigned>(key);
    }
    std::vector<std::string_view> letters;
    for (const Mnemonic& m : menu_title_mnemonics()) letters.push_back(m.letter);
    for (const Mnemonic& m : menu_item_mnemonics()) letters.push_back(m.letter);
    for (const FormMnemonic& m : form_mnemonics()) letters.push_back(m.caption.letter);
    for (const std::string_view letter : letters) {
        EXPECT_TRUE(ukrainian.contains(folded_letter(letter))) << letter;
        const auto on_key = std::ranges::find_if(latin, [&](char32_t key) { return on_key_of(key, letter); });
        EXPECT_NE(on_key, latin.end()) << letter;
    }
}

}  // namespace
}  // namespace tariff::testing
