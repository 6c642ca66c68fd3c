// risveglio-console: reads commands from standard input, one per line, and answers each with
// exactly one line on standard output. `--store PATH` plays on a save file instead of memory.
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "apps/console/console.h"
#include "engine/file_store.h"

int main(int argc, char** argv) {
  std::unique_ptr<engine::FileStore> file;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--store" && i + 1 < argc) {
      file = std::make_unique<engine::FileStore>(argv[++i]);
    } else {
      std::cerr << "usage: risveglio-console [--store PATH]\n";
      return 2;
    }
  }
  std::ios::sync_with_stdio(false);
  auto console = file ? std::make_unique<risveglio::console::Console>(*file)
                      : std::make_unique<risveglio::console::Console>();
  // A save that failed leaves the previous file whole, and a file that cannot be read is not
  // saved to at all; say so once, off the answer channel, at start and when it changes.
  std::string reported;
  auto report = [&] {
    if (!file || file->error() == reported) return;
    reported = file->error();
    if (!reported.empty()) std::cerr << "risveglio-console: " << reported << '\n';
  };
  report();
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << console->Execute(line) << '\n' << std::flush;
    report();
  }
  return 0;
}
