#pragma once

// A bolt list: every joint of a CSV file computed in one run, streamed from input to output.

#include <istream>
#include <ostream>

#include "options.h"

namespace cli {

// Returns the exit status: 0 when every row was computed, 1 when a row failed or the output
// could not be written, 2 when the header was refused (then nothing is written to out).
// workers: threads that compute rows beside the reading one; 0 computes on the reading thread.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, Format format,
             unsigned workers);

}  // namespace cli
