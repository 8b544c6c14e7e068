#include <iostream>
#include <string>
#include <vector>

#include "run.h"

int main(int argc, char** argv) {
  // The bolt list streams through cin and cout in large blocks; stdio need not see them.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return cli::Run(args, std::cin, std::cout, std::cerr);
}
