#pragma once

// Marks a text the user sees as one to translate, without bringing Qt into the code that is free
// of it. The text itself is the Japanese original and stays what it is; the English comes from
// translations/boltlen_en.ts, where lupdate collects every text marked this way (it reads the
// marker as Qt's QT_TRANSLATE_NOOP, see scripts/update-translations). The context groups the
// texts of one part of the program.
#define BOLTLEN_TEXT(context, text) text
