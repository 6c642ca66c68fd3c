// Checking a row of the resolution tables against what its rules say: a game in a known state,
// one press or one outcome with forced rolls, then every statistic, slider, trait counter and
// slot, pop-up and achievement key compared with the expected ones (what is not named must not
// change).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/eventi.h"
#include "core/numeri.h"
#include "core/statistiche.h"
#include "core/tabella_tratti.h"
#include "events/risoluzione.h"
#include "support/partita_di_prova.h"

namespace risveglio::prova {

// A change of one statistic, as the rules give it (the traits' scaling included).
struct Delta {
  Stat stat;
  float di;
};

// A trait counter's value afterwards.
struct Contatore {
  std::string_view tratto;
  int valore;
};

using Preparazione = std::function<void(Eventi&)>;

// Nothing critical, nothing at a threshold: the state every case starts from, shown on the panel.
inline void MondoDiProva(Eventi& ev) {
  const std::pair<Stat, float> mondo[] = {
      {Stat::aria, 50},     {Stat::acqua, 50},
      {Stat::terra, 50},    {Stat::compinq, 50},
      {Stat::comppol, 30},  {Stat::followers, 5000},
      {Stat::fazione, 40},  {Stat::sponsor, 10},
      {Stat::bolla, 40},    {Stat::industrieEnergia, 30},
      {Stat::denaro, 2000},
  };
  for (const auto& [stat, valore] : mondo) ScriviStatistica(ev, stat, valore);
}

// A trait already held and shown, as a saved game would have it.
inline Preparazione ConTratto(std::string_view tratto, int livello = 1) {
  return [tratto, livello](Eventi& ev) {
    ev.*CercaTratto(tratto)->contatore = livello;
    if (GameManager::instance) GameManager::instance->TrattoAcquisito(tratto);
  };
}

inline Preparazione Insieme(std::vector<Preparazione> preparazioni) {
  return [preparazioni = std::move(preparazioni)](Eventi& ev) {
    for (const Preparazione& p : preparazioni) p(ev);
  };
}

// What one press or outcome must do.
struct Atteso {
  std::vector<Popup> popup = {};
  std::vector<Delta> cambi = {};
  std::vector<Contatore> tratti = {};
  std::vector<std::string> chiavi = {};
  std::function<void(Partita&, Eventi&)> poi = {};  // further checks
};

// Pop-ups as readable text, for the messages of a failed check.
inline std::vector<std::string> Leggibili(const std::vector<Popup>& popup) {
  std::vector<std::string> testi;
  testi.reserve(popup.size());
  for (const Popup& p : popup) testi.push_back(std::to_string(p.tipo) + ": " + p.testo);
  return testi;
}

// Calls `visita` on every step of the list, those inside Se included: a compiled list holds
// them in place.
template <class F>
void Visita(Sequenza passi, const F& visita) {
  for (const Passo& passo : passi) visita(passo);
}

inline const char* NomeSlider(Stat stat) {
  constexpr const char* nomi[] = {
      "aria",      "acqua",   "terra",   "compinq", "comppol",
      "followers", "fazioni", "sponsor", "bolla",   "industrialeEnergetico"};
  return nomi[int(stat)];
}

constexpr Stat kStatistiche[] = {
    Stat::aria,      Stat::acqua,   Stat::terra,   Stat::compinq, Stat::comppol,
    Stat::followers, Stat::fazione, Stat::sponsor, Stat::bolla,   Stat::industrieEnergia,
    Stat::denaro};

inline bool SlotMostra(Partita& g, std::string_view immagine) {
  for (int n = 1; n <= 13; ++n) {
    engine::Node& slot = g.Nodo("GameManager.tratto" + std::to_string(n));
    if (slot.active() && slot.picture() == immagine) return true;
  }
  return false;
}

// Runs `fai` on a game prepared by MondoDiProva and `prima`, with the forced rolls, and checks
// everything Atteso names, and that nothing else moved.
inline void Verifica(Partita& g, const Preparazione& prima, const std::vector<int>& tiri,
                     const std::function<void(Eventi&)>& fai, const Atteso& atteso) {
  Eventi& ev = *Eventi::instance;
  MondoDiProva(ev);
  if (prima) prima(ev);
  g.Popups();
  g.Chiavi();
  std::map<Stat, float> valori;
  for (Stat stat : kStatistiche) valori[stat] = Valore(ev, stat);
  std::map<std::string_view, int> livelli;
  for (const Tratto& tratto : kTratti) livelli[tratto.codice] = ev.*tratto.contatore;
  for (int tiro : tiri) g.p().random().Force(tiro);

  fai(ev);

  std::map<Stat, float> attesi = valori;
  for (const Delta& d : atteso.cambi) attesi[d.stat] += d.di;
  for (Stat stat : kStatistiche) {
    SCOPED_TRACE(int(stat));
    EXPECT_EQ(Valore(ev, stat), attesi[stat]);
    if (attesi[stat] == valori[stat]) continue;
    if (stat == Stat::denaro)
      EXPECT_EQ(g.Nodo("GameManager.denaro").text(), Numero(attesi[stat]));
    else
      EXPECT_EQ(g.Nodo(std::string("GameManager.") + NomeSlider(stat)).value(), attesi[stat]);
  }
  std::map<std::string_view, int> livelliAttesi = livelli;
  for (const Contatore& c : atteso.tratti) livelliAttesi[c.tratto] = c.valore;
  for (const Tratto& tratto : kTratti) {
    SCOPED_TRACE(std::string(tratto.codice));
    const int prima_ = livelli[tratto.codice], dopo = ev.*tratto.contatore;
    EXPECT_EQ(dopo, livelliAttesi[tratto.codice]);
    if (tratto.slot == nullptr) continue;
    if (prima_ == 0 && dopo > 0) {
      EXPECT_TRUE(SlotMostra(g, tratto.immagine)) << "not shown";
    }
    if (prima_ > 0 && dopo == 0) {
      EXPECT_FALSE(SlotMostra(g, tratto.immagine)) << "still shown";
    }
  }
  EXPECT_EQ(Leggibili(g.Popups()), Leggibili(atteso.popup));
  EXPECT_EQ(g.Chiavi(), atteso.chiavi);
  if (atteso.poi) atteso.poi(g, ev);
}

}  // namespace risveglio::prova
