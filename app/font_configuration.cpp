#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace app {

FontConfigurationReader::FontConfigurationReader() {
  try {
    m_reader = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // Without a thread, Qt reads the configuration itself when it first needs it, as before.
  }
}

FontConfigurationReader::~FontConfigurationReader() {
  Wait();
}

void FontConfigurationReader::Wait() {
  if (m_reader.joinable()) m_reader.join();
}

}  // namespace app
