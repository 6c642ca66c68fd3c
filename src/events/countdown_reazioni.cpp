// The drawn reactions: for a reaction code, a roll of 0 to 99 picks one short line of
// ScelteTraduzione and its effects. The rallies succeed by the roll, by political competence
// or by a large following, and a first success makes the player an orator.
#include "core/eventi.h"
#include "events/compilazione.h"
#include "events/countdown.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

struct Reazione {
  Condizione quando;  // on the roll; none: always
  std::string_view riga;
  Sequenza passi;
};
struct ReazioneScritta {
  Condizione quando;
  std::string_view riga;
  Passi passi;
};

struct RigaReazioni {
  std::string_view codice;
  Elenco<Reazione, 3> reazioni;  // the first that holds
};
struct RigaReazioniScritta {
  std::string_view codice;
  Lista<ReazioneScritta> reazioni;

  using RigaCompilata = RigaReazioni;
  template <class Compilatore>
  constexpr RigaReazioni Compila(Compilatore compila) const {
    RigaReazioni riga{codice, {}};
    for (const ReazioneScritta& reazione : reazioni)
      riga.reazioni.push_back({reazione.quando, reazione.riga, compila(reazione.passi)});
    return riga;
  }
};

constexpr Condizione ComizioRiuscito() {
  return {[](const Mossa& m, const Condizione&) {
    return m.tiro <= 35 || m.ev.comppol > 40 || m.ev.followers >= 3000;
  }};
}

// Before the success's own gains, so that they already count the new orator level; a rally
// never raises it above 1.
constexpr Se Oratore() {
  return {SenzaTratto("TRORA"),
          {GuadagnaTratto{"TRORA", "Oratore"}, RigaTratto("TRORA"), Popup{Verde}}};
}

constexpr Condizione InMovimento() {
  return {[](const Mossa& m, const Condizione&) { return m.ev.MOV; }};
}

// The first roll of every drawing.
constexpr Passo kTiro[] = {Tiro{0, 99}};

constexpr Lista<RigaReazioniScritta> Scritte() {
  return {
      {"EVBAR2SC1",
       {{TiroAlPiu(40),
         "EVBAR2SC1_1",
         {Cambia{Stat::bolla, +5}, Cambia{Stat::followers, +10}, Popup{Giallo}}},
        {TiroAlPiu(70), "EVBAR2SC1_2", {}},
        {{}, "EVBAR2SC1_3", {}}}},
      {"EVBAR2SC2",
       {{TiroAlPiu(40), "EVBAR2SC2_1", {}},
        {TiroAlPiu(70), "EVBAR2SC2_2", {Cambia{Stat::followers, -200}, Popup{Rosso}}},
        {{}, "EVBAR2SC2_3", {}}}},
      {"EVBAR2SC3",
       {{TiroAlPiu(40), "EVBAR2SC3_1", {Cambia{Stat::bolla, +2}, Popup{Verde}}},
        {TiroAlPiu(70), "EVBAR2SC3_2", {}},
        {{}, "EVBAR2SC3_3", {}}}},
      {"EVSOC2C3",
       {{TiroAlPiu(40), "EVSOC2C3_1", {}},
        {TiroAlPiu(70), "EVSOC2C3_2", {}},
        {{}, "EVSOC2C3_3", {}}}},
      {"DEBARSC3",
       {{TiroAlPiu(30), "DEBARSC3_1", {Cambia{Stat::bolla, +1}, Popup{Verde}}},
        {TiroAlPiu(60), "DEBARSC3_2", {}},
        {{}, "DEBARSC3_3", {Cambia{Stat::bolla, -1}, Popup{Rosso}}}}},
      {"DECOMSC1",
       {{ComizioRiuscito(),
         "DECOMSC1_1",
         {Oratore(), Cambia{Stat::bolla, +5},
          Se{InMovimento(), {Cambia{Stat::comppol, +4}}, {Cambia{Stat::comppol, +2}}},
          Cambia{Stat::followers, +50}, Popup{Verde, "bolla followers comppol"}}},
        {TiroAlPiu(65), "DECOMSC1_2", {Cambia{Stat::followers, -100}, Popup{Rosso}}},
        {{}, "DECOMSC1_3", {Cambia{Stat::bolla, +1}, Cambia{Stat::comppol, +2}, Popup{Verde}}}}},
      {"DECOMSC2",
       {{ComizioRiuscito(),
         "DECOMSC2_1",
         {Oratore(), Cambia{Stat::bolla, +5}, Cambia{Stat::comppol, +5},
          Cambia{Stat::followers, +100}, Popup{Verde, "bolla followers comppol"}}},
        {TiroAlPiu(65), "DECOMSC2_2", {PopupFrase{"ballefieno", Giallo}}},
        {{}, "DECOMSC2_3", {Cambia{Stat::followers, -100}, Popup{Rosso}}}}},
  };
}

}  // namespace

std::string EstraiReazione(Eventi& ev, std::string_view codice) {
  for (const RigaReazioni& riga : Compilata<Scritte>::righe) {
    if (riga.codice != codice) continue;
    Mossa mossa{ev};
    Esegui(kTiro, mossa);
    for (const Reazione& reazione : riga.reazioni) {
      if (!Vale(reazione.quando, mossa)) continue;
      Esegui(reazione.passi, mossa);
      return ev.ScelteTraduzione(reazione.riga);
    }
  }
  return {};
}

}  // namespace risveglio
