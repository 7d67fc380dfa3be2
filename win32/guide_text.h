#pragma once

#include <string>
#include <string_view>

namespace tariff::win32 {

// The operator's guide as a plain box of text shows it: the Markdown's marks
// gone (headings, bold, code, tables, escapes), each paragraph one line for
// the box to wrap, a table's row one paragraph with its cells joined by
// " — ", a list's item after "• ", an indented line kept as it stands, and
// pictures, which a box cannot show, left out.
std::string plain_guide(std::string_view markdown);

}  // namespace tariff::win32
