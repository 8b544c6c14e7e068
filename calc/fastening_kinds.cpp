#include "fastening_kinds.h"

#include <algorithm>
#include <stdexcept>

#include "typed_names.h"

namespace calc {

const FasteningKind& FasteningKindFor(std::int16_t NATTO) {
  const auto kind = std::find_if(kFasteningKinds.begin(), kFasteningKinds.end(),
                                 [&](const FasteningKind& k) { return k.NATTO == NATTO; });
  if (kind == kFasteningKinds.end()) throw std::out_of_range("no fastening kind with this code");
  return *kind;
}

const FasteningKind* FasteningKindNamed(std::string_view name) {
  const auto named = [](std::string_view text) -> const FasteningKind* {
    const auto kind = std::find_if(kFasteningKinds.begin(), kFasteningKinds.end(),
                                   [&](const FasteningKind& k) { return k.name == text; });
    return kind == kFasteningKinds.end() ? nullptr : &*kind;
  };
  // Nearly every name a list gives is the plain one: it is found without folding.
  if (const FasteningKind* plain = named(name)) return plain;
  return named(FoldedName(name));
}

}  // namespace calc
