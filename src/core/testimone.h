// What the rules tell the game's journal as it happens: an event opened, an answer, a decision,
// a trait gained or lost, an ambition, an achievement, a day gone by, the end, a save. The
// journal (journal/diario.h) is the one witness of a game scene; the rules reach it through
// `instance` and never depend on how it keeps what it is told.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/component.h"
#include "platform/settings_store.h"

namespace risveglio {

class Eventi;

class Testimone : public platform::Registered<Testimone> {
 public:
  virtual ~Testimone() = default;

  // An event window opened by its code.
  virtual void Aperto(const Eventi& ev, std::string_view codice) = 0;
  // A button of the open event window, pressed on the active code, before it resolves; then
  // each window its resolution opens (a follow-up, a drawn reaction) by its context and the
  // key its texts are read under (base + "_T", base + "_1", ...).
  virtual void Risposta(const Eventi& ev, int scelta) = 0;
  virtual void Seguito(std::string_view contesto, std::string_view testi) = 0;
  // A decision of the week, once its date has come; then, if its requirements (or those of an
  // ambition) refuse it, that it was refused.
  virtual void Decisione(const Eventi& ev, std::string_view codice) = 0;
  virtual void Rifiutata(const Eventi& ev) = 0;
  // A rewarded video's reward, before it is paid.
  virtual void Video(const Eventi& ev, std::string_view valuta) = 0;
  // Around the bounds check, so that what it brings back is its own and no press's.
  virtual void PrimaDeiLimiti(const Eventi& ev) = 0;
  virtual void DopoILimiti(const Eventi& ev) = 0;
  virtual void Tratto(const Eventi& ev, std::string_view codice, bool preso) = 0;
  virtual void Ambizione(const Eventi& ev, std::string_view codice) = 0;
  // A row of the achievement table, each time it is reported.
  virtual void Traguardo(std::size_t riga) = 0;
  virtual void Giorno(const Eventi& ev) = 0;
  virtual void Fine(const Eventi& ev) = 0;
  // The journal's entries and its history, each written under its key of the saved game.
  virtual void SalvaVoci(platform::SettingsStore& store, std::string_view chiave) = 0;
  virtual void SalvaStoria(platform::SettingsStore& store, std::string_view chiave) = 0;

  // Presses whose effects are still being counted; they are closed when the clock runs again.
  bool InAttesa() const { return in_attesa_; }
  virtual void Assesta(const Eventi& ev) = 0;

 protected:
  bool in_attesa_ = false;
};

}  // namespace risveglio
