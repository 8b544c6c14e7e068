#include "font_configuration.h"

namespace app {

// Windows reads its fonts without fontconfig: there is nothing to read ahead.
FontConfigurationReader::FontConfigurationReader() = default;

FontConfigurationReader::~FontConfigurationReader() = default;

void FontConfigurationReader::Wait() {}

}  // namespace app
