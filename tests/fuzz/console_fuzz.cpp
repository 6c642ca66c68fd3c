// The scripting console on any command lines: it never crashes and answers every line with
// exactly one line. A frame count beyond a thousand is left out, so one input stays quick.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/console/console.h"

namespace {

// Whether the line asks for more frames than an input may play.
bool TroppiFrame(std::string_view riga) {
  const auto inizio = riga.find_first_not_of(' ');
  if (inizio == std::string_view::npos || riga.substr(inizio).substr(0, 6) != "frame ")
    return false;
  const auto conto = riga.find_first_not_of(' ', inizio + 6);
  return conto != std::string_view::npos && riga.size() - conto > 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view righe(reinterpret_cast<const char*>(data), size);
  risveglio::console::Console console;
  while (!righe.empty()) {
    const auto fine = righe.find('\n');
    const std::string_view riga = righe.substr(0, fine);
    righe = fine == std::string_view::npos ? std::string_view{} : righe.substr(fine + 1);
    if (TroppiFrame(riga)) continue;
    if (console.Execute(riga).find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
