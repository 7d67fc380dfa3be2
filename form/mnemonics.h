#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tariff {

// The letter under which Alt reaches a menu, a command or a group of the
// form: one character of the caption, as it stands there.
struct Mnemonic {
    std::string_view name;    // a menu's title, a command's name, or the control showing a caption
    std::string_view letter;  // UTF-8
};

// Alt+letter on the form moves to the group's first control: a label to the
// box after it, a check box or option to itself, the frame to its first
// control. It never ticks a box: the operator ticks with Space.
struct FormMnemonic {
    Mnemonic caption;
    std::string_view target;
};

std::span<const Mnemonic> menu_title_mnemonics();
std::span<const Mnemonic> menu_item_mnemonics();
std::span<const FormMnemonic> form_mnemonics();

// The letter of a menu's title or of a command; nothing when it has none.
std::optional<std::string_view> mnemonic_of(std::string_view name);
// The group whose caption a control shows, if it has a letter.
const FormMnemonic* form_mnemonic(std::string_view caption_control);

// A letter in lower case, so that Alt+letter finds it whichever case is typed
// (Latin, Ukrainian and Russian letters); 0 for a text that is not one letter.
char32_t folded_letter(std::string_view letter);
char32_t folded_letter(char32_t letter);

// The letter the key that gives `typed` gives in the Ukrainian layout, in
// lower case: the Latin letter or the Russian letter on the same key is read
// as the Ukrainian one, so Alt+the key of «ш» reaches it with either layout on.
// Any other character comes back folded, as it was.
char32_t key_letter(char32_t typed);
// Whether a character typed is on the key of a mnemonic's letter.
bool on_key_of(char32_t typed, std::string_view letter);

// The caption as both toolkits take it: "&" before the letter's first
// occurrence, a literal "&" doubled so that it shows as before.
std::string with_mnemonic(std::string_view caption, std::string_view letter);
// The caption with every literal "&" doubled and no letter marked.
std::string escaped_caption(std::string_view caption);

}  // namespace tariff
