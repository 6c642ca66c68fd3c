// risveglio-console: reads commands from standard input, one per line, and answers each with
// exactly one line on standard output.
#include <iostream>
#include <string>

#include "apps/console/console.h"

int main() {
  std::ios::sync_with_stdio(false);
  risveglio::console::Console console;
  std::string line;
  while (std::getline(std::cin, line)) std::cout << console.Execute(line) << '\n' << std::flush;
  return 0;
}
