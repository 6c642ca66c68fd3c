// A player on a device, for the replay's checks: answers what is on screen, takes a decision now
// and then, watches a video for money, may leave the game for the title menu and continue it,
// or close the app and open it again on the same save. Its game's record is what it played.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/memory_store.h"
#include "game/partita_locale.h"

namespace risveglio::prova {

class Giocatore {
 public:
  explicit Giocatore(std::uint64_t seme);

  // A new game from the title menu, as the player begins it.
  void NuovoGioco();
  // The app opened again on the same save, its random source seeded afresh as a page load does.
  void Riapri(std::uint64_t seme);
  void MenuEContinua();
  void Gioca(int frames);
  PartitaLocale& partita() { return *partita_; }
  // The keys unlocked on every service the player's apps talked to.
  std::set<std::string> Sbloccati();

 private:
  void Apri(std::uint64_t seme);
  void Raccogli();
  bool Visibile(std::string_view nome);
  void Rispondi();

  engine::MemoryStore store_;
  std::unique_ptr<PartitaLocale> partita_;
  long long frame_ = 0;
  std::set<std::string> sbloccati_;
};

}  // namespace risveglio::prova
