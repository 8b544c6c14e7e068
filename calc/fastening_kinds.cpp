#include "fastening_kinds.h"

#include <algorithm>
#include <stdexcept>

namespace calc {

const FasteningKind& FasteningKindFor(std::int16_t NATTO) {
  const auto kind = std::find_if(kFasteningKinds.begin(), kFasteningKinds.end(),
                                 [&](const FasteningKind& k) { return k.NATTO == NATTO; });
  if (kind == kFasteningKinds.end()) throw std::out_of_range("no fastening kind with this code");
  return *kind;
}

const FasteningKind* FasteningKindNamed(std::string_view name) {
  const auto kind = std::find_if(kFasteningKinds.begin(), kFasteningKinds.end(),
                                 [&](const FasteningKind& k) { return k.name == name; });
  return kind == kFasteningKinds.end() ? nullptr : &*kind;
}

}  // namespace calc
