#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "calc/translatable.h"
#include "options.h"
#include "platform.h"
#include "rows/language.h"
#include "rows/translation.h"
#include "run.h"

int main(int argc, char** argv) {
  // The bolt list streams through cin and cout in large blocks; stdio need not see them.
  std::ios::sync_with_stdio(false);
  cli::platform::PrepareStandardStreams();
  // Anything unforeseen, on this thread or passed on from a worker, ends the run with one line
  // instead of an abort.
  const std::vector<std::string> args = cli::platform::Arguments(argc, argv);
  const rows::Language environment = cli::platform::DesktopLanguage();
  const auto say = [&](std::string_view pattern, std::string_view what) {
    std::cout.flush();
    std::cerr << "boltlen-calc: "
              << rows::Message(cli::RequestedLanguage(args, environment), pattern, {what}) << '\n';
  };
  try {
    return cli::Run(args, std::cin, std::cout, std::cerr, environment,
                    {cli::platform::FileIdentityOf(cli::platform::StandardStream::kInput),
                     cli::platform::FileIdentityOf(cli::platform::StandardStream::kOutput)});
  } catch (const std::exception& error) {
    say(BOLTLEN_TEXT("boltlen-calc/messages", "予期しない障害が起きました: %1"), error.what());
  } catch (...) {
    say(BOLTLEN_TEXT("boltlen-calc/messages", "予期しない障害が起きました。"), {});
  }
  return 1;
}
