#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "language.h"
#include "platform.h"
#include "run.h"

int main(int argc, char** argv) {
  // The bolt list streams through cin and cout in large blocks; stdio need not see them.
  std::ios::sync_with_stdio(false);
  cli::platform::PrepareStandardStreams();
  // Anything unforeseen, on this thread or passed on from a worker, ends the run with one line
  // instead of an abort.
  try {
    return cli::Run(cli::platform::Arguments(argc, argv), std::cin, std::cout, std::cerr,
                    cli::platform::DesktopLanguage());
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << "boltlen-calc: unexpected failure: " << error.what() << '\n';
  } catch (...) {
    std::cout.flush();
    std::cerr << "boltlen-calc: unexpected failure\n";
  }
  return 1;
}
