#pragma once

// Names as people type them. A Japanese input method in its full-width mode types "Ｍ１２" and
// "ｈｅｘ", and a list made by hand may say "HEX" or "Cast-Iron": all of them name what their
// plain lower-case ASCII names. The window and boltlen-calc read sizes, kinds and materials
// through this one fold, so they accept and refuse the same spellings.

#include <string>
#include <string_view>

namespace calc {

// The text with the full-width forms of ASCII (U+FF01 to U+FF5E) and the ideographic space
// U+3000 replaced by their ASCII counterparts, ASCII letters in lower case, and the blanks
// around it dropped. Every other byte stays as it is, so a name with other characters in it
// names nothing.
std::string FoldedName(std::string_view typed);

}  // namespace calc
