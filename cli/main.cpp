#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "calc/translatable.h"
#include "language.h"
#include "options.h"
#include "run.h"
#include "translation.h"

int main(int argc, char** argv) {
  // The bolt list streams through cin and cout in large blocks; stdio need not see them.
  std::ios::sync_with_stdio(false);
  // Anything unforeseen, on this thread or passed on from a worker, ends the run with one line
  // instead of an abort.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const cli::Language environment = cli::EnvironmentLanguage(std::getenv);
  const auto say = [&](std::string_view pattern, std::string_view what) {
    std::cout.flush();
    std::cerr << "boltlen-calc: "
              << cli::Message(cli::RequestedLanguage(args, environment), pattern, {what}) << '\n';
  };
  try {
    return cli::Run(args, std::cin, std::cout, std::cerr, environment,
                    {cli::RegularFileOf(STDIN_FILENO), cli::RegularFileOf(STDOUT_FILENO)});
  } catch (const std::exception& error) {
    say(BOLTLEN_TEXT("boltlen-calc/messages", "予期しない障害が起きました: %1"), error.what());
  } catch (...) {
    say(BOLTLEN_TEXT("boltlen-calc/messages", "予期しない障害が起きました。"), {});
  }
  return 1;
}
