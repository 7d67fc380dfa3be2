#pragma once

#include <string>
#include <string_view>

namespace tariff {

// A typed text as HTML shows it: the five characters HTML reads as markup
// written as references, so a name can never open a tag.
std::string html_escaped(std::string_view text);

// The width of a text in the printed pages' font, Liberation Sans (the wider
// of its regular and bold faces), in thousandths of an em. A character
// without a width of its own counts as a whole em, wider than any it has, so
// that a column made from these widths is never too narrow.
int text_width(std::string_view text);

// The widest piece of a text that a line never breaks: a line breaks at a
// blank, after a hyphen, and at a soft hyphen (U+00AD), where a hyphen is
// then printed.
int widest_piece(std::string_view text);

}  // namespace tariff
