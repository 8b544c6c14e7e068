#pragma once

// A bolt list: every joint of a CSV file computed in one run, streamed from input to output.

#include <istream>
#include <ostream>

#include "batch_blocks.h"
#include "calc/translatable.h"
#include "options.h"
#include "rows/csv_records.h"
#include "rows/language.h"

namespace cli {

// A message of "boltlen-calc/messages", for whatever writes to standard output.
inline constexpr std::string_view kNotWritten =
    BOLTLEN_TEXT("boltlen-calc/messages", "出力を書き込めませんでした。");

struct BatchOutput {
  Format format = Format::kText;
  // Of the lines on standard error. The rows' error column is the same in both languages.
  rows::Language language = rows::Language::kJapanese;
};

// How much of a list is held at a time: the tests and the fuzzer make these small, so that a few
// hundred bytes reach them.
struct BatchLimits {
  std::size_t lineBytes = rows::kMaxLineBytes;
  BlockLimits blocks;
};

// Returns the exit status: 0 when every row was computed, 1 when a row failed or the output
// could not be written, 2 when the header was refused (then nothing is written to out). The
// reading stops at the first write to out that fails.
// workers: threads that compute rows beside the reading one; 0 computes on the reading thread.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output,
             unsigned workers, const BatchLimits& limits = {});

}  // namespace cli
