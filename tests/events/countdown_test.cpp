// The countdowns: the energy law, the elections, the two endings, the procession and the bar
// outcomes, each at the edges of its conditions; and the drawn reactions with the rallies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "events/righe_di_prova.h"
#include "text/tabelle.h"

namespace risveglio {
namespace {

using prova::Atteso;
using prova::Contatore;
using prova::ConTratto;
using prova::Delta;
using prova::Insieme;
using prova::Popup;
using prova::Preparazione;

constexpr platform::Color kVerde{77 / 255.f, 139 / 255.f, 66 / 255.f, 1};
constexpr platform::Color kRosso{1, 0, 0, 1};
constexpr platform::Color kNero{0, 0, 0, 1};

// Gives a step that sets one statistic to an absolute value. The arguments are captured by copy
// because the step runs later, on the game of its own row, after the table was built.
Preparazione Con(Stat stat, float valore) {
  return [stat, valore](Eventi& ev) { Valore(ev, stat) = valore; };
}
Preparazione Con(bool Eventi::*bandiera) {
  return [bandiera](Eventi& ev) { ev.*bandiera = true; };
}

// The texts the cases expect, in the language of a new game.
class Countdown : public ::testing::Test {
 protected:
  static std::string F(std::string_view chiave) {
    return text::Cerca(text::Tabella::Dizionario, chiave, "ITA", {});
  }
  // The sign stands between spaces, so the number is printed without its own: -5 gives the label
  // followed by " - 5". Zero would take the plus.
  static std::string Riga(std::string_view stat, int n) {
    return F(stat) + (n < 0 ? " - " : " + ") + std::to_string(std::abs(n));
  }
  // One line for each part of the planet, in the order aria, acqua, terra. Pop-up texts are
  // compared whole, so the bar cases that list terra first build theirs from Riga instead.
  static std::string Pianeta(int n) {
    return Riga("aria", n) + "\n" + Riga("acqua", n) + "\n" + Riga("terra", n);
  }
};

// The state of a case, on top of the test world; the active code first.
Preparazione Stato(std::string_view codice, const Preparazione& prima) {
  // The copied view still points at the caller's characters, so the code must outlive the step, as
  // the literals used here do. An empty prima is allowed and must not be called.
  return [codice, prima](Eventi& ev) {
    ev.EventoAttivo = codice;
    if (prima) prima(ev);
  };
}

// How the description reads afterwards: D with one outcome text, with a closing line, or
// replaced by an outcome key; an ending also carries its style.
struct Descritta {
  int esito = 0;
  // The closing line is found by ScelteTraduzione, and aCapo parts it from the description:
  // EVPOL16 puts a space before the line break, EVSOC14 does not. The key in sostituita goes to
  // DiscorsiTraduzione, and its text takes the place of D.
  std::string aCapo = {}, chiusura = {}, sostituita = {};
  // A colour here marks the row as an ending, which adds the closing word, the type size 25 and
  // GameOver; empty means that the style stays as it was.
  std::optional<platform::Color> finale = {};
};

struct Caso {
  const char* nome;
  const char* codice;
  Preparazione prima;
  std::vector<int> tiri;  // after the button's caption
  Descritta descritta;
  Atteso atteso;
};

// Runs FinalCountdown once for each row, in a game of its own. The statistics in an expectation
// are changes, while the traits are levels reached: a vandal who starts with TRINDAV ends on 2.
TEST_F(Countdown, EachRuleReckonsItsOutcomeFromTheState) {
  // Shared by the passed law and the best ending of the politician. The industry line carries no
  // number, so it reads the same although the first adds 20 to industrieEnergia and the second 10.
  const std::string disegno = Pianeta(20) + "\n" + F("industria+");
  // The values sit close to the limits. The law tells 50.5, 50 and 49.5 apart, so an exact 50 is
  // an outcome of its own. EVPOL16 wants bolla above 70 and compinq above 60: 70.5 with 61 passes,
  // 70 or 60 does not. EVSOC14 counts bolla as known from 75, halfway at 30.5 and unknown at 30,
  // and takes a compinq of 51 but not 50.5. Elections at exactly 50 are settled by a roll, won on
  // 50 and lost on 51; the procession finds vandals on 3 but not on 4.
  const Caso casi[] = {
      {"law passes above 50",
       "EVPOL15",
       Con(Stat::fazione, 50.5f),
       {},
       {1},
       {{{3, disegno}},
        {{Stat::aria, 20}, {Stat::acqua, 20}, {Stat::terra, 20}, {Stat::industrieEnergia, 20}},
        {},
        {"Disegno"}}},
      {"law at exactly 50",
       "EVPOL15",
       Con(Stat::fazione, 50),
       {},
       {3},
       {{{1, Pianeta(-5) + "\n" + F("industria-")}},
        {{Stat::aria, -5}, {Stat::acqua, -5}, {Stat::terra, -5}, {Stat::industrieEnergia, -5}}}},
      {"law fails below 50",
       "EVPOL15",
       Con(Stat::fazione, 49.5f),
       {},
       {2},
       {{{1, Pianeta(-10) + "\n" + F("industria-")}},
        {{Stat::aria, -10},
         {Stat::acqua, -10},
         {Stat::terra, -10},
         {Stat::industrieEnergia, -10}}}},
      {"elections won outside the party", "EVPOL13", Con(Stat::bolla, 50.5f), {}, {1}, {}},
      {"elections lost", "EVPOL13", Con(Stat::bolla, 49.5f), {}, {2}, {}},
      {"a tie won by the roll", "EVPOL13", Con(Stat::bolla, 50), {50}, {1}, {}},
      {"a tie lost by the roll", "EVPOL13", Con(Stat::bolla, 50), {51}, {2}, {}},
      {"a tie lost by the roll, in the party",
       "EVPOL13",
       Insieme({Con(Stat::bolla, 50), Con(&Eventi::PRO)}),
       {51},
       {2},
       {}},
      {"politician: known and competent",
       "EVPOL16",
       Insieme({Con(Stat::bolla, 70.5f), Con(Stat::compinq, 61)}),
       {},
       {1, "", "", "", kVerde},
       {{{3, disegno}},
        {{Stat::aria, 20}, {Stat::acqua, 20}, {Stat::terra, 20}, {Stat::industrieEnergia, 10}},
        {},
        {"WinPolitico"}}},
      {"politician: known, not competent",
       "EVPOL16",
       Insieme({Con(Stat::bolla, 71), Con(Stat::compinq, 60)}),
       {},
       {0, " \n", "EVPOL16_FC_1", "", kVerde},
       {{{1, Pianeta(-5)}}, {{Stat::aria, -5}, {Stat::acqua, -5}, {Stat::terra, -5}}}},
      {"politician: competent at bolla 70",
       "EVPOL16",
       Insieme({Con(Stat::bolla, 70), Con(Stat::compinq, 61)}),
       {},
       {3, "", "", "", kNero},
       {{{3, Pianeta(5)}}, {{Stat::aria, 5}, {Stat::acqua, 5}, {Stat::terra, 5}}}},
      {"politician: neither",
       "EVPOL16",
       Insieme({Con(Stat::bolla, 70), Con(Stat::compinq, 60)}),
       {},
       {2, "", "", "", kRosso},
       {{{1, Pianeta(-10)}}, {{Stat::aria, -10}, {Stat::acqua, -10}, {Stat::terra, -10}}}},
      {"influencer: the best ending",
       "EVSOC14",
       Insieme({Con(Stat::bolla, 75), Con(Stat::compinq, 51)}),
       {},
       {0, "\n", "EVSOC14_FC_1", "", kVerde},
       {{{3, Pianeta(30)}},
        {{Stat::aria, 30}, {Stat::acqua, 30}, {Stat::terra, 30}},
        {},
        {"WinInfluencer"}}},
      {"influencer: known, not competent",
       "EVSOC14",
       Insieme({Con(Stat::bolla, 80), Con(Stat::compinq, 50.5f)}),
       {},
       {0, "\n", "EVSOC14_FC_2", "", kRosso},
       {{{1, Pianeta(-30)}}, {{Stat::aria, -30}, {Stat::acqua, -30}, {Stat::terra, -30}}}},
      {"influencer: competent, unknown; a green pop-up",
       "EVSOC14",
       Insieme({Con(Stat::bolla, 30), Con(Stat::compinq, 80)}),
       {},
       {0, "\n", "EVSOC14_FC_3", "", kRosso},
       {{{3, Pianeta(-15)}}, {{Stat::aria, -15}, {Stat::acqua, -15}, {Stat::terra, -15}}}},
      {"influencer: neither",
       "EVSOC14",
       Insieme({Con(Stat::bolla, 10), Con(Stat::compinq, 10)}),
       {},
       {0, "\n", "EVSOC14_FC_4", "", kRosso},
       {{{1, Pianeta(-20)}}, {{Stat::aria, -20}, {Stat::acqua, -20}, {Stat::terra, -20}}}},
      {"influencer: halfway and competent",
       "EVSOC14",
       Insieme({Con(Stat::bolla, 30.5f), Con(Stat::compinq, 51)}),
       {},
       {0, "\n", "EVSOC14_FC_5", "", kVerde},
       {{{3, Pianeta(10)}}, {{Stat::aria, 10}, {Stat::acqua, 10}, {Stat::terra, 10}}}},
      {"influencer: halfway",
       "EVSOC14",
       Insieme({Con(Stat::bolla, 74.5f), Con(Stat::compinq, 50)}),
       {},
       {0, "\n", "EVSOC14_FC_6", "", kRosso},
       {{{1, Pianeta(-20)}}, {{Stat::aria, -20}, {Stat::acqua, -20}, {Stat::terra, -20}}}},
      {"procession at compinq 60",
       "DECOR",
       Con(Stat::compinq, 60),
       {},
       {1},
       {{{3, Riga("bolla", 40) + "\n" + Riga("followers", 300) + "\n" + Riga("fazione", 30)}},
        {{Stat::bolla, 40}, {Stat::followers, 300}, {Stat::fazione, 30}}}},
      {"procession at compinq 30, an influencer, a vandal",
       "DECOR",
       Insieme({Con(Stat::compinq, 30), ConTratto("TRINF")}),
       {3},
       {2},
       {{{2, Riga("followers", 105) + "\n" + Riga("fazione", -30) + "\n" + F("TRINDAV")}},
        {{Stat::followers, 105}, {Stat::fazione, -30}},
        {{"TRINDAV", 1}},
        {"Vandalo"}}},
      {"procession again a vandal",
       "DECOR",
       Insieme({Con(Stat::compinq, 45), ConTratto("TRINDAV")}),
       {1},
       {3},
       {{{3, Riga("followers", 100) + "\n" + Riga("fazione", 15) + "\n" + F("TRINDAV")}},
        {{Stat::followers, 100}, {Stat::fazione, 15}},
        {{"TRINDAV", 2}}}},
      {"procession without vandals",
       "DECOR",
       Con(Stat::compinq, 59.5f),
       {4},
       {3},
       {{{3, Riga("followers", 100) + "\n" + Riga("fazione", 15)}},
        {{Stat::followers, 100}, {Stat::fazione, 15}}}},
      {"bar: thrown out",
       "EVBAR3SC1",
       ConTratto("TRVEN"),
       {40},
       {0, "", "", "EVBAR3SC1_1"},
       {{{1, Riga("followers", -200)}}, {{Stat::followers, -200}}}},
      {"bar: one bare follower",
       "EVBAR3SC1",
       ConTratto("TRINF"),
       {41},
       {0, "", "", "EVBAR3SC1_2"},
       {{{3, Riga("followers", 1)}}, {{Stat::followers, 1}}}},
      {"bar: nothing", "EVBAR3SC1", {}, {61}, {0, "", "", "EVBAR3SC1_3"}, {}},
      {"bar: the planet a little",
       "EVBAR3SC2",
       {},
       {0},
       {0, "", "", "EVBAR3SC2_1"},
       {{{3, Riga("terra", 2) + "\n" + Riga("aria", 2) + "\n" + Riga("acqua", 2)}},
        {{Stat::terra, 2}, {Stat::aria, 2}, {Stat::acqua, 2}}}},
      {"bar: the planet more",
       "EVBAR3SC2",
       {},
       {60},
       {0, "", "", "EVBAR3SC2_2"},
       {{{3, Riga("terra", 5) + "\n" + Riga("aria", 5) + "\n" + Riga("acqua", 5)}},
        {{Stat::terra, 5}, {Stat::aria, 5}, {Stat::acqua, 5}}}},
      {"bar: the fine of a spendthrift",
       "EVBAR3SC3",
       ConTratto("TRSPE"),
       {10},
       {0, "", "", "EVBAR3SC3_1"},
       {{{1, Riga("denaro", -500)}}, {{Stat::denaro, -500}}}},
      {"bar: followers lost",
       "EVBAR3SC3",
       {},
       {99},
       {0, "", "", "EVBAR3SC3_3"},
       {{{1, Riga("followers", -500)}}, {{Stat::followers, -500}}}},
      {"bar: followers won",
       "EVBAR4SC1",
       {},
       {50},
       {0, "", "", "EVBAR4SC1_2"},
       {{{3, Riga("followers", 100)}}, {{Stat::followers, 100}}}},
      {"bar: followers lost by a sellout",
       "EVBAR4SC2",
       ConTratto("TRVEN"),
       {80},
       {0, "", "", "EVBAR4SC2_3"},
       {{{1, Riga("followers", -250)}}, {{Stat::followers, -250}}}},
      {"bar: the same evening whatever the roll",
       "EVBAR4SC3",
       {},
       {99},
       {0, "", "", "EVBAR4SC3_1"},
       {}},
      {"a code without a rule", "EVPOL1", {}, {}, {}, {}},
  };
  const std::string_view esiti[] = {"uno", "due", "tre"};
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    prova::Partita g;
    Eventi& e = g.Carica();
    e.Pausa = true;
    engine::Node& descrizione = g.Nodo("Eventi.DescrizioneUnica");
    // Taken before the call, because an ending restyles the description: rows without one must
    // find the size and the colour unchanged. The node itself is held by reference and shows the
    // text written later.
    const int corpo = descrizione.fontSize();
    const platform::Color colore = descrizione.color();
    // Forced draws are used up in order, and a countdown draws its caption first; with a 4 the
    // button must read OK below. Rows such as the tie then add the roll that decides them.
    std::vector<int> tiri{4};  // the button's caption
    tiri.insert(tiri.end(), caso.tiri.begin(), caso.tiri.end());
    prova::Verifica(
        g, Stato(caso.codice, caso.prima), tiri,
        [&](Eventi& stato) {
          // No code is passed: the rule is chosen by EventoAttivo, which Stato has set by now. The
          // background goes through to the window, where its name is checked.
          stato.FinalCountdown("Titolo", "D", esiti[0], esiti[1], esiti[2], Eventi::SfondoEsito);
        },
        caso.atteso);

    const Descritta& d = caso.descritta;
    // Rebuilds the description in the order in which it is put together. The politician with
    // neither quality gives D, then the second outcome, then the closing word on a line of its
    // own: "D due", a line break and the text of Finito.
    std::string attesa = d.sostituita.empty() ? "D" : e.DiscorsiTraduzione(d.sostituita);
    if (d.esito > 0) attesa += " " + std::string(esiti[d.esito - 1]);
    if (!d.chiusura.empty()) attesa += d.aCapo + e.ScelteTraduzione(d.chiusura);
    if (d.finale) attesa += "\n" + F("Finito");
    EXPECT_EQ(descrizione.text(), attesa);
    EXPECT_EQ(e.GameOver, d.finale.has_value());
    EXPECT_EQ(descrizione.fontSize(), d.finale ? 25 : corpo);
    EXPECT_EQ(descrizione.color(), d.finale.value_or(colore));
    // The flag must rise for the procession and stay down for the other codes. Making one side a
    // std::string compares the characters; two plain pointers would compare addresses.
    EXPECT_EQ(e.CORTEO, caso.codice == std::string("DECOR"));
    EXPECT_FALSE(e.GOVERNO);
    // The window shows the result; the caller runs the clock again.
    EXPECT_TRUE(g.Nodo("Eventi.EventoSingolo").active());
    EXPECT_EQ(g.Nodo("Eventi.TitoloUnico").text(), "Titolo");
    EXPECT_EQ(g.Nodo("Eventi.TestoSceltaUnica").text(), "OK");
    EXPECT_EQ(g.Nodo("Eventi.EventoSingolo").picture(), "SfondoEsito");
    EXPECT_TRUE(e.Pausa);
    // The code stays active after a countdown, whereas a drawn reaction clears it.
    EXPECT_EQ(e.EventoAttivo, caso.codice);
  }
}

// With PRO raised, the first outcome of EVPOL13 does more than append its text: it sets GOVERNO,
// shows GameManager.Governo and rewrites the Ambizione label, none of which the table above
// covers.
TEST(CountdownElezioni, WinningTheElectionsInThePartyLeadsToGovernment) {
  prova::Partita g;
  Eventi* ev = &g.Carica();
  // Changed after loading, so the English label proves that it is written during the call, in the
  // language of the moment.
  ev->lingua = "ENG";
  ev->mandato = 0;
  prova::Verifica(
      g, Stato("EVPOL13", Insieme({Con(Stat::bolla, 60), Con(&Eventi::PRO)})), {0},
      [](Eventi& e) { e.FinalCountdown("T", "D", "won", "lost", "", Eventi::SfondoPolitica); },
      {{{3, "You enter government"}}});
  EXPECT_TRUE(ev->GOVERNO);
  EXPECT_EQ(g.Nodo("Eventi.Ambizione").text(), "Term of office: 0");
  EXPECT_TRUE(g.Nodo("GameManager.Governo").active());
  EXPECT_EQ(g.Nodo("Eventi.DescrizioneUnica").text(), "D won");
}

TEST(CountdownLegge, ThePassedLawCleansTheSmokeOfTheCities) {
  prova::Partita g;
  Eventi* ev = &g.Carica();
  ev->fazione = 51;
  ev->EventoAttivo = "EVPOL15";
  // Painted red first, because a city whose smoke was white already would pass without the law
  // doing anything.
  for (int n = 1; n <= 4; ++n)
    g.Nodo("Cittadine.industria" + std::to_string(n)).SetParticleColor(platform::colors::kRed);
  // Called directly, with no forced draw: the law is settled by fazione at 51, and the caption has
  // no bearing on the smoke.
  ev->FinalCountdown("T", "D", "a", "b", "c", Eventi::SfondoPolitica);
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(g.Nodo("Cittadine.industria" + std::to_string(n)).particleColor(),
              platform::colors::kWhite);
}

// The best influencer ending adds 30 to each part of the planet without clamping: 90 + 30 leaves
// aria at 120 while the slider stops at 100. Limiting the value inside the ending itself would
// break this test.
TEST(CountdownFinale, AnEndingOverAnOutOfRangePlanetLeavesItToTheBounds) {
  prova::Partita g;
  Eventi* ev = &g.Carica();
  ev->aria = 90;
  ev->bolla = 75;
  ev->compinq = 51;
  ev->EventoAttivo = "EVSOC14";
  ev->FinalCountdown("T", "D", "", "", "", Eventi::SfondoEsito);
  EXPECT_EQ(ev->aria, 120);
  EXPECT_EQ(g.Nodo("GameManager.aria").value(), 100);  // the slider shows its limit
}

struct CasoReazione {
  const char* nome;
  const char* codice;
  Preparazione prima;
  int tiro;
  const char* riga;
  Atteso atteso;
};

TEST_F(Countdown, DrawnReactionsPickALineAndItsEffectsByTheRoll) {
  // Just short of both ways to win a rally outright. Political competence of 41 wins with no
  // followers, and 3000 followers win with no competence, both on a roll of 99; at 40 and 2999 the
  // roll decides, so 36 and 66 reach the second and third lines.
  const auto bassa = Insieme({Con(Stat::comppol, 40), Con(Stat::followers, 2999)});
  // The first rally won grants TRORA in a pop-up of its own, ahead of the one with the effects.
  // The rows that start with that trait expect no such pop-up and no change of its level.
  const CasoReazione casi[] = {
      {"cheering up the friend",
       "EVBAR2SC1",
       {},
       40,
       "EVBAR2SC1_1",
       {{{2, Riga("bolla", 5) + "\n" + Riga("followers", 10)}},
        {{Stat::bolla, 5}, {Stat::followers, 10}}}},
      {"cheering up, a late night", "EVBAR2SC1", {}, 41, "EVBAR2SC1_2", {}},
      {"staying home",
       "EVBAR2SC2",
       {},
       70,
       "EVBAR2SC2_2",
       {{{1, Riga("followers", -200)}}, {{Stat::followers, -200}}}},
      {"staying home, fine", "EVBAR2SC2", {}, 71, "EVBAR2SC2_3", {}},
      {"the cinema",
       "EVBAR2SC3",
       ConTratto("TRORA"),
       0,
       "EVBAR2SC3_1",
       {{{3, Riga("bolla", 3)}}, {{Stat::bolla, 3}}}},
      {"out of the flame war", "EVSOC2C3", {}, 99, "EVSOC2C3_3", {}},
      {"the project at the bar",
       "DEBARSC3",
       {},
       30,
       "DEBARSC3_1",
       {{{3, Riga("bolla", 1)}}, {{Stat::bolla, 1}}}},
      {"the project at the bar, a conspiracist",
       "DEBARSC3",
       ConTratto("TRCOM"),
       61,
       "DEBARSC3_3",
       {{{1, Riga("bolla", -2)}}, {{Stat::bolla, -2}}}},
      {"a rally won by political competence",
       "DECOMSC1",
       Insieme({Con(Stat::comppol, 41), Con(Stat::followers, 0)}),
       99,
       "DECOMSC1_1",
       {{{3, F("TRORA") + " + 1"},
         {3, Riga("bolla", 6) + "\n" + Riga("followers", 50) + "\n" + Riga("comppol", 2)}},
        {{Stat::bolla, 6}, {Stat::comppol, 2}, {Stat::followers, 50}},
        {{"TRORA", 1}},
        {"Oratore"}}},
      {"a rally of a movement won by the followers",
       "DECOMSC1",
       Insieme({Con(Stat::comppol, 0), Con(Stat::followers, 3000), Con(&Eventi::MOV),
                ConTratto("TRORA")}),
       99,
       "DECOMSC1_1",
       {{{3, Riga("bolla", 6) + "\n" + Riga("followers", 50) + "\n" + Riga("comppol", 4)}},
        {{Stat::bolla, 6}, {Stat::comppol, 4}, {Stat::followers, 50}}}},
      {"a rally nobody hears",
       "DECOMSC1",
       bassa,
       36,
       "DECOMSC1_2",
       {{{1, Riga("followers", -100)}}, {{Stat::followers, -100}}}},
      {"a rally of a few",
       "DECOMSC1",
       bassa,
       66,
       "DECOMSC1_3",
       {{{3, Riga("bolla", 1) + "\n" + Riga("comppol", 2)}},
        {{Stat::bolla, 1}, {Stat::comppol, 2}}}},
      {"a square won by the roll",
       "DECOMSC2",
       Insieme({bassa, ConTratto("TRORA", 2)}),
       35,
       "DECOMSC2_1",
       {{{3, Riga("bolla", 7) + "\n" + Riga("followers", 100) + "\n" + Riga("comppol", 5)}},
        {{Stat::bolla, 7}, {Stat::comppol, 5}, {Stat::followers, 100}}}},
      {"an empty square", "DECOMSC2", bassa, 65, "DECOMSC2_2", {{{2, F("ballefieno")}}}},
      {"a hostile square",
       "DECOMSC2",
       bassa,
       66,
       "DECOMSC2_3",
       {{{1, Riga("followers", -100)}}, {{Stat::followers, -100}}}},
  };
  for (const CasoReazione& caso : casi) {
    SCOPED_TRACE(caso.nome);
    prova::Partita g;
    Eventi& e = g.Carica();
    e.Pausa = true;
    // EVBAR2 is active for each row, rallies included, so the rule must come from the code
    // argument. The draws come in the other order from a countdown: first the roll that picks the
    // line, then the caption.
    prova::Verifica(
        g, Stato("EVBAR2", caso.prima), {caso.tiro, 4},
        [&](Eventi& stato) { stato.EffettiRandomScelta("Titolo", caso.codice, Eventi::SfondoBar); },
        caso.atteso);
    // A missing line could read as empty on both sides, and two empty texts would agree in the
    // next check; this rules that out.
    EXPECT_FALSE(e.ScelteTraduzione(caso.riga).empty());
    EXPECT_EQ(g.Nodo("Eventi.DescrizioneUnica").text(), e.ScelteTraduzione(caso.riga));
    EXPECT_TRUE(g.Nodo("Eventi.EventoSingolo").active());
    EXPECT_EQ(g.Nodo("Eventi.TitoloUnico").text(), "Titolo");
    EXPECT_EQ(g.Nodo("Eventi.TestoSceltaUnica").text(), "OK");
    // The event is over once its reaction is on screen: no code is left active for the button to
    // answer, and the clock already runs behind the window.
    EXPECT_EQ(e.EventoAttivo, "");
    EXPECT_FALSE(e.Pausa);
  }
}

TEST(CountdownReazioni, AReactionCodeWithoutLinesShowsTheEmptyText) {
  prova::Partita g;
  g.Carica();
  // Old text goes in first, so an empty description must have been written by the call and not
  // left from loading.
  g.Nodo("Eventi.DescrizioneUnica").SetText("old");
  prova::Verifica(
      g, {}, {}, [](Eventi& e) { e.EffettiRandomScelta("T", "EVBAR9SC1", Eventi::SfondoBar); }, {});
  EXPECT_EQ(g.Nodo("Eventi.DescrizioneUnica").text(), "");
}

}  // namespace
}  // namespace risveglio
