// replay_days play SEED FRAMES: plays a game as a player would (support/giocatore.h), closing
// the app and opening it again once and continuing from the title menu once, and prints its
// record. replay_days RECORD: replays the record in the file RECORD and prints the replay's
// answer, then the world state's digest after each game day, one a line. Built natively and
// for Node in the WebAssembly build, so the two replays can be compared line for line
// (same_in_wasm.mjs).
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "numbers/float_chars.h"
#include "replay/replay.h"
#include "support/giocatore.h"

namespace {

int Play(std::string_view seed, std::string_view frames) {
  const auto seme = numbers::ParseNumber<std::uint64_t>(seed);
  const auto quanti = numbers::ParseNumber<int>(frames);
  if (!seme || !quanti || *quanti < 3) return 2;
  risveglio::prova::Giocatore giocatore(*seme);
  giocatore.NuovoGioco();
  giocatore.Gioca(*quanti / 3);
  giocatore.Riapri(*seme + 1);
  giocatore.Gioca(*quanti / 3);
  giocatore.MenuEContinua();
  giocatore.Gioca(*quanti - 2 * (*quanti / 3));
  std::cout << giocatore.partita().game().recorder().Record() << '\n';
  return 0;
}

int Replay(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string record = text.str();
  while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) record.pop_back();
  const risveglio::replay::Result result = risveglio::replay::Replay(record, {.daily = true});
  std::cout << risveglio::replay::ResultJson(result) << '\n';
  for (const std::string& digest : result.daily) std::cout << digest << '\n';
  return result.error.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "play") return Play(argv[2], argv[3]);
  if (argc == 2) return Replay(argv[1]);
  std::cerr << "usage: replay_days play SEED FRAMES | replay_days RECORD\n";
  return 2;
}
