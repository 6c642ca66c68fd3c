// A game scene on the in-memory host, with what the core tests look at: the world state, the
// widgets by name, the pop-ups requested, the achievement keys reported and the saves made.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/eventi.h"
#include "engine/memory_store.h"
#include "game/partita_locale.h"
#include "services/achievement_management.h"
#include "services/tabella_achievements.h"

namespace risveglio::prova {

inline platform::Date Giorno(int anno, unsigned mese, unsigned giorno) {
  return platform::Date(std::chrono::year(anno) / std::chrono::month(mese) /
                        std::chrono::day(giorno));
}

// Counts the saves: a save ends by making the store durable.
class StoreContato : public engine::MemoryStore {
 public:
  void Save() override { ++salvataggi; }
  int salvataggi = 0;
};

struct Popup {
  int tipo;
  std::string testo;
  friend bool operator==(const Popup&, const Popup&) = default;
};

class Partita {
 public:
  explicit Partita(platform::Date oggi = Giorno(2026, 3, 1)) : p_(store_, 1, oggi) {
    p_.game().OnCopy([this](platform::Template& originale) {
      if (Eventi::instance && &originale == Eventi::instance->informazioni)
        richiesti_.push_back({Eventi::instance->Positivation, Eventi::instance->Information});
    });
    p_.games().SignIn(nullptr);  // so leaderboard scores go out at once
  }

  Eventi& Carica() {
    p_.Load(1);
    if (Eventi::instance == nullptr) throw std::runtime_error("the game scene has no Eventi");
    return *Eventi::instance;
  }

  PartitaLocale& p() { return p_; }
  StoreContato& store() { return store_; }
  void Frames(int n) { p_.Frames(n); }

  engine::Node& Nodo(std::string_view nome) {
    engine::Node* nodo = p_.scene()->FindNode(nome);
    if (nodo == nullptr) throw std::runtime_error("no widget " + std::string(nome));
    return *nodo;
  }

  // Pop-ups requested since the last call, with the text and kind of each request.
  std::vector<Popup> Popups() { return std::exchange(richiesti_, {}); }

  // The labels of the pop-up copies alive now, as they show.
  std::vector<const engine::Node*> PopupVisibili() {
    std::vector<const engine::Node*> etichette;
    for (const auto& nodo : p_.game().scene()->nodes())
      if (nodo && nodo->name() == "Eventi.informazioni(Clone).testo")
        etichette.push_back(nodo.get());
    return etichette;
  }

  // Achievement keys reported since the last call, in order.
  std::vector<std::string> Chiavi() {
    std::vector<std::string> chiavi;
    const auto& rapporti = p_.games().reports();
    for (; visti_ < rapporti.size(); ++visti_)
      for (const VoceAchievement& voce : kAchievements)
        if (AchievementManagement::instance &&
            AchievementManagement::instance->achievements().Identificativo(voce.costante) ==
                rapporti[visti_].id)
          chiavi.emplace_back(voce.chiave);
    return chiavi;
  }

  std::vector<std::string> Log() { return p_.log().Take(); }

  // The next roll of 1 to 58 the draw would take: the forced one, if it is still queued.
  int ProssimoTiro() { return p_.random().Range(1, 59); }

 private:
  StoreContato store_;
  PartitaLocale p_;
  std::vector<Popup> richiesti_;
  std::size_t visti_ = 0;
};

}  // namespace risveglio::prova
