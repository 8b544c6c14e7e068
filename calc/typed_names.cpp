#include "typed_names.h"

#include "number_characters.h"

namespace calc {

std::string FoldedName(std::string_view typed) {
  std::string folded;
  folded.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size();) {
    const auto b0 = static_cast<unsigned char>(typed[i]);
    if (b0 == 0xEF && typed.size() - i >= 3) {
      const auto b1 = static_cast<unsigned char>(typed[i + 1]);
      const auto b2 = static_cast<unsigned char>(typed[i + 2]);
      // U+FF01 to U+FF3F are EF BC 81 to EF BC BF, U+FF40 to U+FF5E are EF BD 80 to EF BD 9E.
      if (b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) {
        folded += static_cast<char>(b2 - 0x81 + 0x21);
        i += 3;
        continue;
      }
      if (b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) {
        folded += static_cast<char>(b2 - 0x80 + 0x60);
        i += 3;
        continue;
      }
    }
    if (b0 == 0xE3 && typed.substr(i, 3) == "\u3000") {
      folded += ' ';
      i += 3;
      continue;
    }
    folded += typed[i++];
  }
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::size_t begin = 0;
  std::size_t end = folded.size();
  while (begin < end && IsBlank(folded[begin])) ++begin;
  while (end > begin && IsBlank(folded[end - 1])) --end;
  return folded.substr(begin, end - begin);
}

}  // namespace calc
