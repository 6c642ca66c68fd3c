// Every outcome of the random follow-ups, checked against its rules, with the reaction lines it
// writes; and the follow-ups whose window shows more than one outcome set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "events/righe_di_prova.h"

namespace risveglio {

// Declared outside the unnamed namespace because it must have external linkage; inside it, the
// name would mean a different function, private to this file.
std::span<const RigaEsiti> EsitiSeguiti();

namespace {

using prova::Atteso;
using prova::ConTratto;
using prova::Popup;
using prova::Preparazione;

constexpr Stat kAria = Stat::aria, kAcqua = Stat::acqua, kTerra = Stat::terra,
               kComppol = Stat::comppol, kFol = Stat::followers, kSponsor = Stat::sponsor,
               kBolla = Stat::bolla, kInd = Stat::industrieEnergia, kSoldi = Stat::denaro;

struct Caso {
  std::string_view contesto;
  // Handed straight to EffettiRandom, unlike the draws in altri, which are forced on the
  // generator.
  int tiro;
  int esito;               // the outcome that roll takes
  std::vector<int> altri;  // the rolls drawn by the outcome itself
  Preparazione prima;
  Atteso atteso;
};

// The common case of one pop-up and one change. The lists of traits and achievements stay empty.
Atteso Una(int tipo, std::string testo, Stat stat, float di) {
  return {{{tipo, std::move(testo)}}, {{stat, di}}};
}

// Not the same as kNiente: here a pop-up announces that nothing changed, there no pop-up is
// expected.
const Atteso kNulla{{{2, "Nulla è cambiato"}}};
const Atteso kNiente{};
// The pop-up says that the followers become 0. Expectations hold changes, and the test world
// starts with 5000, hence -5000; altering that start means altering this number.
const Atteso kPrigione{{{1,
                         "Sfera di conoscenza\nCompetenza politica\nFollowers = 0\nHai fortuna, ti "
                         "salti la prigione ma re-inizi da capo"}},
                       {{kBolla, -40}, {kComppol, -30}, {kFol, -5000}}};
const std::string kLegge15 =
    "Status aria + 15\nStatus acqua + 15\nStatus terra + 15\nIndustria ed energia migliorano";
// The pop-up gives no figure for the industry, so the +10 shows in the statistic alone.
// EVPOL5SC2_1 still reaches this outcome on a roll of 80, EVPOL5SC2_2 on 25 but not on 26.
const Atteso kLeggePiena{
    {{3, kLegge15}}, {{kAria, +15}, {kAcqua, +15}, {kTerra, +15}, {kInd, +10}}, {}, {"Disegno"}};
const Atteso kInfluencer{
    {{3, "Tratto Influencer + 1"}}, {}, {{"TRINF", 1}}, {"achievement_the_illuminated_road"}};

// Many rolls are taken where outcomes meet: in EVMAF2SC1, 45 is the first, 46 to 55 the second, 56
// to 65 the third and 66 the fourth. Numbers beside traits are levels reached, so a cleared charge
// is 0 and a repeated one 2. Repeating a trait differs from code to code: TRSOP and TRMAR bring no
// second achievement, TRMEM reports its own again, and TRCOM rises without a pop-up. Some outcomes
// draw once more: 4 gives the meme and 5 does not, while in DELIVSC2 5 makes an influencer and 6
// does not.
const Caso kCasi[] = {
    {"EVGIUPRO1",
     50,
     1,
     {},
     ConTratto("TRINDAC"),
     {{{3, "Non sei più indagato per corruzione"}}, {}, {{"TRINDAC", 0}}}},
    {"EVGIUPRO1", 51, 2, {}, {}, kPrigione},
    {"EVGIUPRO2",
     1,
     1,
     {},
     ConTratto("TRINDAV"),
     {{{3, "Non sei più indagato per vandalismo"}}, {}, {{"TRINDAV", 0}}}},
    {"EVGIUPRO2", 99, 2, {}, {}, kPrigione},
    {"EVMAF2SC1", 45, 1, {}, ConTratto("TRINF"), Una(3, "Followers + 200", kFol, +200)},
    {"EVMAF2SC1", 46, 2, {}, {}, kNiente},
    {"EVMAF2SC1", 55, 2, {}, {}, kNiente},
    {"EVMAF2SC1", 56, 3, {}, {}, kNiente},
    {"EVMAF2SC1", 65, 3, {}, {}, kNiente},
    {"EVMAF2SC1", 66, 4, {}, {}, kNiente},
    {"EVMAF2SC3", 30, 1, {}, ConTratto("TRSPE"), Una(1, "Denaro - 600", kSoldi, -600)},
    {"EVMAF2SC3",
     31,
     2,
     {},
     {},
     {{{3, "Tratto sopravvissuto + 1"}}, {}, {{"TRSOP", 1}}, {"Sopravvissuto"}}},
    {"EVMAF2SC3",
     66,
     3,
     {},
     {},
     {{{3, "Tratto sopravvissuto + 1\nTratto marchiato + 1\nFollowers + 500"}},
      {{kFol, +500}},
      {{"TRSOP", 1}, {"TRMAR", 1}},
      {"Sopravvissuto", "Marchiato"}}},
    {"EVMAF2SC3",
     99,
     3,
     {},
     prova::Insieme({ConTratto("TRSOP"), ConTratto("TRMAR")}),
     {{{3, "Tratto sopravvissuto + 1\nTratto marchiato + 1\nFollowers + 500"}},
      {{kFol, +500}},
      {{"TRSOP", 2}, {"TRMAR", 2}}}},
    {"DEVERSC1",
     45,
     1,
     {},
     {},
     {{{3, "Followers + 100\nStatus terra + 5"}}, {{kFol, +100}, {kTerra, +5}}}},
    {"DEVERSC1",
     46,
     2,
     {},
     ConTratto("TRVEN"),
     {{{2, "Followers - 200\nStatus terra + 1"}}, {{kFol, -200}, {kTerra, +1}}}},
    {"DEVERSC1", 71, 3, {}, {}, kNulla},
    {"DEVERSC2",
     1,
     1,
     {},
     {},
     {{{3, "Followers + 200\nStatus aria + 5"}}, {{kFol, +200}, {kAria, +5}}}},
    {"DEVERSC2", 70, 2, {}, {}, Una(1, "Followers - 200", kFol, -200)},
    {"DEVERSC2", 71, 3, {}, {}, Una(3, "Status aria + 1", kAria, +1)},
    {"DEVERSC3",
     45,
     1,
     {},
     {},
     {{{3, "Followers + 200\nStatus acqua + 5"}}, {{kFol, +200}, {kAcqua, +5}}}},
    {"DEVERSC3", 46, 2, {}, {}, Una(1, "Followers - 500", kFol, -500)},
    {"DEVERSC3", 99, 3, {}, {}, Una(3, "Status acqua + 1", kAcqua, +1)},
    {"EVSOC10SC1", 40, 1, {}, ConTratto("TRORA"), Una(3, "Sfera di conoscenza + 11", kBolla, +11)},
    {"EVSOC10SC1", 41, 2, {}, {}, Una(1, "Followers - 1000", kFol, -1000)},
    {"EVSOC10SC1", 61, 3, {}, {}, Una(3, "Sfera di conoscenza + 2", kBolla, +2)},
    {"EVDIB1SC2",
     35,
     1,
     {},
     {},
     {{{3, "Sfera di conoscenza + 2\nFollowers + 100"}}, {{kBolla, +2}, {kFol, +100}}}},
    {"EVDIB1SC2",
     36,
     2,
     {4},
     {},
     {{{1, "Tratto Meme + 1\nFollowers - 500"}}, {{kFol, -500}}, {{"TRMEM", 1}}, {"Meme"}}},
    {"EVDIB1SC2",
     50,
     2,
     {1},
     ConTratto("TRMEM"),
     {{{1, "Tratto Meme + 1\nFollowers - 500"}}, {{kFol, -500}}, {{"TRMEM", 2}}, {"Meme"}}},
    // Not mocked: the pop-up keeps an empty first line.
    {"EVDIB1SC2", 65, 2, {5}, {}, Una(1, "\nFollowers - 500", kFol, -500)},
    {"EVDIB1SC2", 66, 3, {}, {}, kNulla},
    {"EVPOL5SC2_1", 80, 1, {}, {}, kLeggePiena},
    {"EVPOL5SC2_1",
     81,
     2,
     {},
     {},
     {{{1, "Tratto complottista"}}, {}, {{"TRCOM", 1}}, {"Complottista"}}},
    {"EVPOL5SC2_1", 85, 2, {}, ConTratto("TRCOM"), {{}, {}, {{"TRCOM", 2}}}},
    {"EVPOL5SC2_1",
     86,
     3,
     {},
     {},
     {{{3, "Status aria + 2\nStatus acqua + 2\nStatus terra + 2\nIndustria ed energia migliorano"}},
      {{kAria, +2}, {kAcqua, +2}, {kTerra, +2}, {kInd, +5}},
      {},
      {"Disegno"}}},
    {"EVPOL5SC2_2", 25, 1, {}, {}, kLeggePiena},
    {"EVPOL5SC2_2", 26, 2, {}, {}, kNulla},
    {"EVPOL5SC2_2",
     81,
     3,
     {},
     {},
     {{{3, "Status aria + 2\nStatus acqua + 2\nStatus terra + 2"}},
      {{kAria, +2}, {kAcqua, +2}, {kTerra, +2}},
      {},
      {"Disegno"}}},
    {"EVPOL5SC3",
     45,
     1,
     {},
     {},
     {{{3, "Status acqua + 5\nIndustria ed energia migliorano"}}, {{kAcqua, +5}, {kInd, +2}}}},
    {"EVPOL5SC3", 80, 2, {}, {}, kNulla},
    {"EVPOL5SC3B", 30, 1, {}, {}, kNulla},
    {"EVPOL5SC3B",
     31,
     2,
     {},
     {},
     {{{1, "Sei indagato per corruzione"}}, {}, {{"TRINDAC", 1}}, {"Corruzione"}}},
    {"EVPOL5SC3B",
     50,
     2,
     {},
     ConTratto("TRINDAC"),
     {{{1, "Sei indagato per corruzione"}}, {}, {{"TRINDAC", 2}}}},
    {"EVPOL5SC3B", 51, 3, {}, {}, kNulla},
    {"EVPOL3SC3_1",
     70,
     1,
     {},
     {},
     {{{3, "Followers + 100\nCompetenza politica + 5"}}, {{kFol, +100}, {kComppol, +5}}}},
    {"EVPOL3SC3_1",
     75,
     2,
     {},
     ConTratto("TRSPE", 2),
     {{{2, "Followers + 100\nCompetenza politica + 5\nDenaro - 700"}},
      {{kFol, +100}, {kComppol, +5}, {kSoldi, -700}}}},
    {"EVPOL3SC3_1", 76, 3, {}, {}, kNulla},
    {"EVPOL3SC3_2", 80, 1, {}, {}, kNulla},
    {"EVPOL3SC3_2", 81, 2, {}, {}, kNulla},
    {"EVPOL3SC3_2", 86, 3, {}, {}, kNulla},
    {"EVPOL3SC3_3",
     50,
     1,
     {},
     {},
     {{{3, "Followers + 200\nCompetenza politica + 5"}}, {{kFol, +200}, {kComppol, +5}}}},
    {"EVPOL3SC3_3", 51, 2, {}, {}, Una(3, "Competenza politica + 2", kComppol, +2)},
    {"EVPOL3SC3_3", 96, 3, {}, {}, kNulla},
    {"DELIVSC1", 30, 1, {}, {}, Una(3, "Sfera di conoscenza + 5", kBolla, +5)},
    {"DELIVSC1", 60, 2, {}, ConTratto("TRCOM"), Una(1, "Sfera di conoscenza - 2", kBolla, -2)},
    {"DELIVSC1",
     61,
     3,
     {},
     {},
     {{{3, "Sfera di conoscenza + 1\nSponsor + 3"}}, {{kBolla, +1}, {kSponsor, +3}}}},
    {"DELIVSC2",
     30,
     1,
     {5},
     {},
     {{{3, "Followers + 500\nSfera di conoscenza + 10\nTratto Influencer + 1"}},
      {{kFol, +500}, {kBolla, +10}},
      {{"TRINF", 1}},
      {"achievement_the_illuminated_road"}}},
    {"DELIVSC2",
     1,
     1,
     {6},
     {},
     {{{3, "Followers + 500\nSfera di conoscenza + 10"}}, {{kFol, +500}, {kBolla, +10}}}},
    // Already an influencer: no line and no achievement, whatever the second draw.
    {"DELIVSC2",
     1,
     1,
     {1},
     ConTratto("TRINF"),
     {{{3, "Followers + 600\nSfera di conoscenza + 10"}}, {{kFol, +600}, {kBolla, +10}}}},
    {"DELIVSC2", 31, 2, {}, {}, Una(3, "Followers + 100", kFol, +100)},
    {"DELIVSC2",
     61,
     3,
     {},
     {},
     {{{3, "Followers + 500\nSponsor + 3"}}, {{kFol, +500}, {kSponsor, +3}}}},
    {"DELIVSC3", 30, 1, {}, {}, kInfluencer},
    {"DELIVSC3", 31, 2, {}, ConTratto("TRINF"), kNiente},
    {"DELIVSC3", 99, 3, {}, {}, kInfluencer},
};

// A row passes through the effects first, by way of Verifica, and then the three answer buttons,
// which must show the reactions of the same outcome. A new game for each row keeps traits and
// statistics from adding up.
TEST(EsitiSeguiti, EachOutcomeDoesWhatItsRuleSaysAndWritesItsReactions) {
  for (const Caso& c : kCasi) {
    SCOPED_TRACE(std::string(c.contesto) + " roll " + std::to_string(c.tiro));
    prova::Partita g;
    Eventi& ev = g.Carica();
    prova::Verifica(
        g, c.prima, c.altri,
        [&](Eventi& stato) {
          // The outcomes are looked up under the active code, so it has to be in place before
          // EffettiRandom runs.
          stato.EventoAttivo = c.contesto;
          stato.EffettiRandom(c.tiro);
        },
        c.atteso);
    // The code stays active and the window open, because the player still has to press one of the
    // reactions.
    EXPECT_EQ(ev.EventoAttivo, c.contesto);
    EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
    const int k = c.esito;
    // Checks the outcome column of the row against the table itself; the coverage test below
    // relies on that column.
    EXPECT_EQ(EsitoPerTiro(*CercaEsiti(c.contesto), c.tiro), k);
    for (int r = 1; r <= 3; ++r) {
      // Keys join code, outcome and button, as in EVMAF2SC1_3.2 for the second button of the third
      // outcome.
      const std::string chiave =
          std::string(c.contesto) + "_" + std::to_string(k) + "." + std::to_string(r);
      // Comes first because an absent text and an unwritten button could both be empty and then
      // agree.
      EXPECT_NE(ev.ScelteTraduzione(chiave), "") << chiave;
      EXPECT_EQ(g.Nodo("Eventi.TestoScelta" + std::to_string(r)).text(),
                ev.ScelteTraduzione(chiave));
    }
  }
}

// Guards the list above: an outcome added to the table with reactions of its own fails here until
// a row takes it. It compares codes and outcome numbers, not rolls, so the edges remain the care
// of whoever adds the row.
TEST(EsitiSeguiti, EveryOutcomeOfTheTableIsCheckedAbove) {
  std::set<std::pair<std::string_view, int>> provati;
  for (const Caso& c : kCasi) provati.emplace(c.contesto, c.esito);
  for (const RigaEsiti& riga : EsitiSeguiti())
    for (int k = 1; k <= int(riga.esiti.size()); ++k) {
      // Outcomes are numbered from 1 but stored from 0. Those without reactions need no row, since
      // the test above reads three lines for each one it takes.
      if (riga.esiti[k - 1].reazioni) {
        EXPECT_TRUE(provati.count({riga.codice, k})) << riga.codice << " outcome " << k;
      }
    }
}

class Finestra_ : public ::testing::Test {
 protected:
  void SetUp() override {
    ev = &g.Carica();
    // These tests do without Verifica, so they set up the test world themselves; the day is fixed
    // because it appears in the title.
    prova::MondoDiProva(*ev);
    ev->GiornoDiGioco = 4;
  }
  // Opens the event as the clock does and presses button n, with the forced rolls.
  void Rispondi(std::string_view codice, int n, std::initializer_list<int> tiri) {
    ev->Pausa = false;
    ev->Archivio(codice);
    // Forced after the event has opened, so that opening it cannot use them up, and before the
    // press that draws them. The pop-ups and keys are emptied for a like reason: what remains
    // afterwards comes from the answer.
    for (int tiro : tiri) g.p().random().Force(tiro);
    g.Popups();
    g.Chiavi();
    ASSERT_TRUE(g.p().Press("Eventi.Scelta" + std::to_string(n)));
  }
  std::string Testo(std::string_view chiave) { return ev->DiscorsiTraduzione(chiave); }
  std::string Etichetta(int n) { return g.Nodo("Eventi.TestoScelta" + std::to_string(n)).text(); }

  prova::Partita g;
  Eventi* ev = nullptr;
};

// The parcel's window tells the explosion by its second text, while the effects and reactions
// follow the finer split of the outcomes.
TEST_F(Finestra_, AnExplodingParcelShowsTheSecondTextWithTheThirdReactions) {
  // A roll of 60 falls between 56 and 65, the third outcome, which the rows above show to change
  // nothing. The window still takes text 2, so description and buttons carry different numbers.
  Rispondi("EVMAF2", 1, {60});
  EXPECT_EQ(ev->EventoAttivo, "EVMAF2SC1");
  EXPECT_EQ(g.Nodo("Eventi.DescrizioneMultipla").text(),
            Testo("EVMAF2_SC1_D") + "\n" + Testo("EVMAF2_SC1_2"));
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(Etichetta(r), ev->ScelteTraduzione("EVMAF2SC1_3." + std::to_string(r)));
  // The starting figure of the test world, unchanged.
  EXPECT_EQ(ev->followers, 5000);
  EXPECT_THAT(g.Popups(), ::testing::IsEmpty());
}

// Someone talked: the inquiry's window, outcome and reactions replace the vote's.
TEST_F(Finestra_, ATradedVoteFoundOutOpensTheInquiryInItsPlace) {
  // The first roll, 90, finds the trade out; the second, 40, is drawn by the inquiry and falls
  // between 31 and 50, its second outcome. The order matters: a 40 drawn first would fall in the
  // first outcome of the vote.
  Rispondi("EVPOL5", 3, {90, 40});
  EXPECT_EQ(ev->EventoAttivo, "EVPOL5SC3B");
  EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
  EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), "SfondoPolitica");
  EXPECT_EQ(g.Nodo("Eventi.TitoloMultiplo").text(), "Giorno n. 4 " + Testo("EVPOL5SC3B_T"));
  EXPECT_EQ(g.Nodo("Eventi.DescrizioneMultipla").text(),
            Testo("EVPOL5SC3B_D") + "\n" + Testo("EVPOL5SC3B_2"));
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(Etichetta(r), ev->ScelteTraduzione("EVPOL5SC3B_2." + std::to_string(r)));
  EXPECT_EQ(ev->TRINDAC, 1);
  // Still the starting value: the vote's own gain of 5 is not applied once the inquiry takes its
  // place.
  EXPECT_EQ(ev->acqua, 50);
  EXPECT_THAT(g.Popups(), ::testing::ElementsAre(Popup{1, "Sei indagato per corruzione"}));
  EXPECT_THAT(g.Chiavi(), ::testing::ElementsAre("Corruzione"));

  // Its buttons only close the window.
  ASSERT_TRUE(g.p().Press("Eventi.Scelta2"));
  EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
  EXPECT_FALSE(ev->Pausa);
  EXPECT_THAT(g.Popups(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace risveglio
