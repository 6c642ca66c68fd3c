/*
 * Plays a PartitaLocale through named presses, one frame at a time: Gioca runs a frame, counts it,
 * then lets Rispondi react to what is on screen. NuovoGioco or Riapri has to come first, as they
 * load the title scene and enter the game from it. The store, the frame count and the collected
 * keys outlive a reopening, so the save, the rhythm of decisions and the record carry over.
 */
#include "support/giocatore.h"

#include "core/eventi.h"
#include "game/scene.h"
#include "services/achievements.h"
#include "services/impostazioni.h"
#include "services/tabella_achievements.h"

namespace risveglio::prova {

Giocatore::Giocatore(std::uint64_t seme) {
  Apri(seme);
}

void Giocatore::Apri(std::uint64_t seme) {
  partita_ = std::make_unique<PartitaLocale>(
      store_, seme, platform::Date(std::chrono::year(2026) / std::chrono::May / 3));
}

void Giocatore::NuovoGioco() {
  partita_->Load(kScenaTitolo);
  partita_->Press("InizioPartita.NuovoGioco");
  partita_->Press("InizioPartita.AvanzamentoAMenu", "15");
  partita_->Press("InizioPartita.NuovoGiocoDifficile");
}

void Giocatore::Riapri(std::uint64_t seme) {
  // The unlocked ids live in the game about to be destroyed, so they are collected before the
  // reset.
  Raccogli();
  partita_.reset();
  Apri(seme);
  partita_->Load(kScenaTitolo);
  partita_->Press("InizioPartita.Continua");
}

void Giocatore::MenuEContinua() {
  partita_->Press("GameManager.Menu");
  partita_->Press("InizioPartita.Continua");
}

void Giocatore::Gioca(int frames) {
  for (int i = 0; i < frames; ++i) {
    partita_->Frames(1);
    ++frame_;
    Rispondi();
  }
}

std::set<std::string> Giocatore::Sbloccati() {
  Raccogli();
  return sbloccati_;
}

void Giocatore::Raccogli() {
  const auto ids = Achievements::FromSettings(distribuzione::kAchievements);
  for (const VoceAchievement& voce : kAchievements)
    if (partita_->games().unlocked().count(std::string(ids.Identificativo(voce.costante))))
      sbloccati_.emplace(voce.chiave);
}

bool Giocatore::Visibile(std::string_view nome) {
  const engine::Node* node = partita_->scene()->FindNode(nome);
  return node != nullptr && node->visible();
}

// The first case that fits wins, one press a frame. Frame 700 decides DEBAR and 1400 DELAV; frame
// 1500 asks for a video, but 10500, a multiple of both 700 and 1500, takes a decision instead.
void Giocatore::Rispondi() {
  const Eventi* ev = Eventi::instance;
  if (ev == nullptr || ev->GameOver) return;
  if (Visibile("Eventi.Evento"))
    partita_->Press("Eventi.Scelta" + std::to_string(1 + frame_ % 3));
  else if (Visibile("Eventi.EventoSingolo"))
    partita_->Press("Eventi.SceltaSola");
  else if (ev->Pausa)
    partita_->Press("Eventi.PausaStart");
  else if (frame_ % 700 == 0)
    partita_->Press("Eventi.Decisione", frame_ % 1400 ? "DEBAR" : "DELAV");
  else if (frame_ % 1500 == 0 && partita_->Press("Ads.ShowRewardVideo", "soldi"))
    partita_->videos().FinishShown(true, 2.5);
}

}  // namespace risveglio::prova
