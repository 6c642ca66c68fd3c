// The calendar and the top bar.
#include "core/barra_alta.h"

#include <gtest/gtest.h>

#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using prova::Giorno;

// Starts a game on a chosen "today" and checks how BarraAltaScript carries the date, through the
// labels it writes and the fields it sets in Eventi. Where the starting date varies, each case
// builds its own prova::Partita, because the date is settled when Carica starts the scene. Store
// keys therefore go in before Carica, and Eventi's fields are set after it, on the reference it
// returns. Time then moves either by a frame, with a counter set to the point where its block is
// due, or by AvanzamentoTempo, one day a call.
TEST(BarraAlta, TheGameDateIsTheSavedOneOrElseToday) {
  struct Caso {
    const char* salvata;  // null: no key
    platform::Date data;
    const char* etichetta;
  };
  // The key is read year first while the label is written day first, so the label's own form is
  // not accepted as a saved date.
  const Caso casi[] = {
      {nullptr, Giorno(2026, 3, 1), "01/03/2026"},
      {"2025-12-31", Giorno(2025, 12, 31), "31/12/2025"},
      {"31/12/2025", Giorno(2026, 3, 1), "01/03/2026"},  // unreadable: today
      {"", Giorno(2026, 3, 1), "01/03/2026"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.salvata ? caso.salvata : "no key");
    prova::Partita g(Giorno(2026, 3, 1));
    if (caso.salvata) g.store().SetString("DataAttuale", caso.salvata);
    g.Carica();
    ASSERT_NE(BarraAltaScript::instance, nullptr);
    EXPECT_EQ(BarraAltaScript::instance->dataAttuale, caso.data);
    EXPECT_EQ(g.Nodo("BarraAltaScript.data").text(), caso.etichetta);
  }
}

TEST(BarraAlta, TheLastDayOfTheYearRollsIntoTheNextAndATermCanStart) {
  prova::Partita g(Giorno(2026, 12, 31));
  Eventi& ev = g.Carica();
  ev.GOVERNO = true;
  // The years start equal, so it is the roll into 2027 that sets annoincorso apart from
  // annopassato.
  ev.annoincorso = ev.annopassato = "2026";
  ev.ore2 = 100;
  g.Frames(1);
  EXPECT_EQ(g.Nodo("BarraAltaScript.data").text(), "01/01/2027");
  EXPECT_EQ(ev.annoincorso, "2027");
  ev.ore3 = 200;
  // Read after the day has changed, so the increase of one belongs to the frame that follows, in
  // which annopassato also catches up.
  const int mandato = ev.mandato;
  g.Frames(1);
  EXPECT_EQ(ev.mandato, mandato + 1);
  EXPECT_EQ(ev.annopassato, "2027");
}

TEST(BarraAlta, DaysFollowTheCalendar) {
  struct Caso {
    platform::Date da;
    const char* dopo;
  };
  // 28 February leads to the 29th in the leap year 2028 but to 1 March in 2027; the last case
  // checks that the month keeps its leading zero when the day reaches two digits.
  const Caso casi[] = {
      {Giorno(2028, 2, 28), "29/02/2028"},
      {Giorno(2027, 2, 28), "01/03/2027"},
      {Giorno(2026, 4, 30), "01/05/2026"},
      {Giorno(2026, 1, 9), "10/01/2026"},
  };
  for (const Caso& caso : casi) {
    prova::Partita g(caso.da);
    g.Carica();
    BarraAltaScript::instance->AvanzamentoTempo();
    EXPECT_EQ(g.Nodo("BarraAltaScript.data").text(), caso.dopo);
  }
}

TEST(BarraAlta, TheNextDecisionIsSevenDaysOn) {
  struct Caso {
    platform::Date da;
    const char* breve;
    const char* etichetta;
  };
  // Seven days from 26 February make 33: less 29 that is 4 March in 2028, less 28 it is 5 March in
  // 2027. From 28 December, 35 less 31 gives 4 January of the next year.
  const Caso casi[] = {
      {Giorno(2028, 2, 26), "2028-03-04", "Next decision after 04/03/2028"},
      {Giorno(2027, 2, 26), "2027-03-05", "Next decision after 05/03/2027"},
      {Giorno(2026, 12, 28), "2027-01-04", "Next decision after 04/01/2027"},
  };
  for (const Caso& caso : casi) {
    prova::Partita g(caso.da);
    Eventi& ev = g.Carica();
    // Set before Calendario, which writes the label in the language held at that moment.
    ev.lingua = "ENG";
    BarraAltaScript::instance->Calendario();
    EXPECT_EQ(ev.DataSettimanaProssima, caso.breve);
    EXPECT_EQ(g.Nodo("GameManager.prossimadecisione").text(), caso.etichetta);
  }
}

TEST(BarraAlta, ADecisionIsAllowedFromTheNextDecisionDayOn) {
  prova::Partita g(Giorno(2026, 3, 8));
  Eventi& ev = g.Carica();
  const std::pair<const char*, bool> casi[] = {
      {"2026-03-09", false}, {"2026-03-08", true},
      {"2026-03-07", true},  {"", true},  // nothing readable does not lock the player out
      {"08/03/2026", true},
  };
  for (const auto& [prossima, permessa] : casi) {
    ev.DataSettimanaProssima = prossima;
    EXPECT_EQ(BarraAltaScript::instance->Datapiuvecchia(), permessa) << prossima;
  }
  BarraAltaScript::instance->Calendario();
  EXPECT_FALSE(BarraAltaScript::instance->Datapiuvecchia());
  // Calendario, called on 8 March, moved the next decision to the 15th. Seven steps land exactly
  // on it, and the day itself already counts as allowed.
  for (int giorno = 1; giorno <= 7; ++giorno) BarraAltaScript::instance->AvanzamentoTempo();
  EXPECT_TRUE(BarraAltaScript::instance->Datapiuvecchia());
}

TEST(BarraAlta, TheIndustryIconShowsItsGradeAndRenewableForAnyOther) {
  prova::Partita g;
  g.Carica();
  const std::pair<int, const char*> casi[] = {
      {1, "IndustriaNo"}, {2, "IndustriaMezzo"}, {3, "IndustriaSi"},
      {0, "IndustriaSi"}, {5, "IndustriaSi"},    {-1, "IndustriaSi"},
  };
  for (const auto& [grado, immagine] : casi) {
    BarraAltaScript::instance->CambioIndustria(grado);
    EXPECT_EQ(g.Nodo("BarraAltaScript.StatusIndustrie").picture(), immagine) << grado;
  }
}

TEST(BarraAlta, EveryFrameTheBarShowsTheMoneyLabelAndTheToxicity) {
  prova::Partita g;
  Eventi& ev = g.Carica();
  const std::pair<float, const char*> casi[] = {{12, "12 %"}, {0, "0 %"}, {100, "100 %"}};
  for (const auto& [tossicita, testo] : casi) {
    ev.Toxic = tossicita;
    // Field and label get the same figure, so soldi must read 1234 whichever of the two the frame
    // takes it from.
    ev.denaro = 1234;
    g.Nodo("GameManager.denaro").SetText("1234");
    g.Frames(1);
    EXPECT_EQ(g.Nodo("BarraAltaScript.status").text(), testo);
    EXPECT_EQ(g.Nodo("BarraAltaScript.soldi").text(), "1234");
  }
}

}  // namespace
}  // namespace risveglio
