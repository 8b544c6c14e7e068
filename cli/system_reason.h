#pragma once

// Why the system refused something, as a message gives the reason: the common reasons in the
// language of the run, any other in the C library's own words.

#include <string>

#include "rows/language.h"

namespace cli {

// error: an errno value. A sentence of its own in Japanese; a phrase in English.
std::string SystemReason(int error, rows::Language language);

}  // namespace cli
