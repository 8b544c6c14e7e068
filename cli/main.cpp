#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "language.h"
#include "run.h"

int main(int argc, char** argv) {
  // The bolt list streams through cin and cout in large blocks; stdio need not see them.
  std::ios::sync_with_stdio(false);
  // Anything unforeseen, on this thread or passed on from a worker, ends the run with one line
  // instead of an abort.
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::Run(args, std::cin, std::cout, std::cerr, cli::EnvironmentLanguage(std::getenv));
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << "boltlen-calc: unexpected failure: " << error.what() << '\n';
  } catch (...) {
    std::cout.flush();
    std::cerr << "boltlen-calc: unexpected failure\n";
  }
  return 1;
}
