#pragma once

// Reads the font configuration on another thread while Qt connects to the display.
//
// Before a window can show any text, fontconfig reads its configuration files and the caches of
// every installed font, which it does on first use: Qt asks only once the first window wants a
// font, after the display is connected, so the start waited for both in turn. Made before the
// application, this object has fontconfig do that reading on the second core meanwhile; Qt then
// finds it done.

#include <thread>

namespace app {

class FontConfigurationReader {
 public:
  FontConfigurationReader();
  // Waits for the reading to end.
  ~FontConfigurationReader();

  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  // Waits for the reading to end, so that Qt's first font does not read it a second time.
  void Wait();

 private:
  std::thread m_reader;
};

}  // namespace app
