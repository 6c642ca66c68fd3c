// Every button of the social, bar, decision, political, justice and pact events, checked against
// its rules: the direct effects, and the windows the others open under their context names.
//
// Index:
//   kDirette      the buttons with a direct effect, by family: social media, the debate, the
//                 decisions' windows, politics, justice and the pact
//   kAperture     the buttons that open a window: follow-ups, outcomes, countdowns, reactions
//   then          the checks that every button of these tables is listed above and that every
//                 code and context name they set resolves
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "events/catalogo.h"
#include "events/countdown.h"
#include "events/righe_di_prova.h"

namespace risveglio {

// Defined in other source files, so these declarations must stay in risveglio and outside the
// unnamed namespace below: inside it they would name new internal functions with no definition,
// and the test would not link.
std::span<const RigaScelte> ScelteSocial();
std::span<const RigaScelte> ScelteBar();
std::span<const RigaScelte> ScelteDecisioni();
std::span<const RigaScelte> SceltePolitica();
std::span<const RigaScelte> ScelteGiustizia();

namespace {

using prova::Atteso;
using prova::ConTratto;
using prova::Insieme;
using prova::Popup;
using prova::Preparazione;

// Short names for the stat changes in the expectations. Some differ from the caption the player
// reads: kBolla goes with "Sfera di conoscenza" and kInd with "Industria ed energia".
constexpr Stat kAria = Stat::aria, kAcqua = Stat::acqua, kTerra = Stat::terra,
               kCompinq = Stat::compinq, kComppol = Stat::comppol, kFol = Stat::followers,
               kFaz = Stat::fazione, kSponsor = Stat::sponsor, kBolla = Stat::bolla,
               kInd = Stat::industrieEnergia, kSoldi = Stat::denaro;

// Holds the functions and not their spans, so a table is read only when a test calls it. Adding a
// function here obliges the cases below to cover buttons 1 to 3 of each of its rows, or
// EveryButtonOfTheseTablesIsCheckedAbove fails.
constexpr TabellaScelte kTabelle[] = {ScelteSocial, ScelteBar, ScelteDecisioni, SceltePolitica,
                                      ScelteGiustizia};

// One pop-up line for one change.
Atteso Una(int tipo, std::string testo, Stat stat, float di) {
  // Fills the first two parts of Atteso, pop-ups and stat changes, and leaves the traits, the
  // names and the extra check empty. The calls below pair type 1 with a loss and type 3 with a
  // gain; lines that mix both are written out in full with type 2.
  return {{{tipo, std::move(testo)}}, {{stat, di}}};
}

// The preparations return a function to be run later on the game of the row, so their arguments
// are captured by value: the parameter is gone by the time the table is used.
Preparazione Lingua(std::string lingua) {
  return [lingua = std::move(lingua)](Eventi& ev) { ev.lingua = lingua; };
}
Preparazione Soldi(float denaro) {
  return [denaro](Eventi& ev) { ev.denaro = denaro; };
}
// Sets the two fields that joining sets. They part ways later: partito says whether the player is
// in the party now, while PRO stays true after leaving. The second button of EVPOL7 is therefore
// also tried with PRO alone, and there the faction must not move.
Preparazione NelPartito(bool pro = true) {
  return [pro](Eventi& ev) {
    ev.partito = "pro";
    ev.PRO = pro;
  };
}
// Decides whether joining through EVPOL10 also makes a politician: the rows with 1 expect TRPOL
// and its pop-up, the rows with 0 expect the plain joining.
Preparazione Carriera(float carriera) {
  return [carriera](Eventi& ev) { ev.carriera_politica = carriera; };
}

// Joined: the party, the flag, and nothing else to look at.
void Iscritto(prova::Partita&, Eventi& ev) {
  EXPECT_EQ(ev.partito, "pro");
  EXPECT_TRUE(ev.PRO);
}
// Needs a row that starts with NelPartito(), as the one for EVPOL10 button 2 does. The PRO check
// is about a flag that was already true before the press, not one that leaving sets.
void FuoriDalPartito(prova::Partita&, Eventi& ev) {
  EXPECT_EQ(ev.partito, "");
  EXPECT_TRUE(ev.PRO);  // never cleared
}

// One press and what must come of it. The same button may take several rows, one for each branch
// of its rule: a roll, a trait level, the money at hand or the party.
struct Risposta {
  std::string_view codice;
  int scelta;
  std::vector<int> tiri;  // forced rolls, in order
  // State the branch needs before the press, such as the money or a trait already held. Rows that
  // need nothing special leave it empty.
  Preparazione prima;
  // Its parts are, in order: pop-ups, stat changes, traits, names and an extra check. Stats are
  // differences but traits are the level reached: EVSOC2SC1 button 3 starting from TRCOM 1 expects
  // {"TRCOM", 2}, not 1.
  Atteso atteso;
};

// For presses without effect, among them a purchase the player cannot afford. The event must still
// end, because the checks after Verifica run for these rows too.
const Atteso kNiente{};
// These two strings must stay above the expectations that use them. Globals of one source file
// that need construction at start-up are built in the order they are written, so an Atteso placed
// higher would copy a string not yet constructed.
const std::string kPartitoPiu = "Entri nel partito pro ambiente";
const std::string kPolitico = "Tratto politicante ottenuto";

// Joining with a political career: two pop-ups, the party first and the trait after it, then TRPOL
// at level 1 and both names. Button 1 and the favourable rolls of button 3 share it.
const Atteso kIscrizioneDaPolitico{{{3, kPartitoPiu}, {3, kPolitico}},
                                   {},
                                   {{"TRPOL", 1}},
                                   {"da oggi comando io", "Politicante"},
                                   Iscritto};
// Joining without the trait step. It serves a player with no career and also one who already holds
// TRPOL and is in the party: joining again repeats the party line but does not raise the trait.
const Atteso kIscrizione{{{3, kPartitoPiu}}, {}, {}, {"da oggi comando io"}, Iscritto};
// The unfavourable roll of EVPOL10 button 3. The rows try it with 1 on a member, who loses the
// party, and with 99 on a player outside, who stays out; 2 and 98 admit. PRO is not looked at
// here, since the two starting states differ in it.
const Atteso kDestinoContrario{{{1, "Il destino ha deciso: resti fuori dal partito pro ambiente"}},
                               {},
                               {},
                               {},
                               [](prova::Partita&, Eventi& ev) { EXPECT_EQ(ev.partito, ""); }};

// The cost captions follow the spendthrift level: the bar evening costs 20 + 10 per level.
void CostoDelBar(int costo, prova::Partita& g) {
  // Looks for the number anywhere in the caption, so the words around it may change. One level
  // gives 20 + 10 = 30 and two levels give 20 + 20 = 40, the values used by the EVSOC5 rows.
  EXPECT_THAT(g.Nodo("LinguaInterfaccia.SBAR").text(), ::testing::HasSubstr(std::to_string(costo)));
}

// Where a rule has a threshold, rows stand on both sides of it. EVSOC8 button 3 loses 200
// followers on a roll of 50 and gains 200 on 51; EVSOC5 button 1 buys with 1000 and refuses with
// 999.5. Trait bonuses show up in the amount: DESPO button 2 rolls 100 with one level of TRINF and
// gives 200, while a roll of 299 without the trait gives 299. A changed rule needs its rows moved
// to the new edge, and a new branch needs a row of its own.
const Risposta kDirette[] = {
    // Social media.
    {"EVSOC2SC1",
     1,
     {},
     {},
     {{{3, "Sfera di conoscenza + 2\nFollowers + 100"}}, {{kFol, +100}, {kBolla, +2}}}},
    {"EVSOC2SC1",
     2,
     {},
     {},
     {{{1, "Followers - 200\nSfera di conoscenza - 2"}}, {{kFol, -200}, {kBolla, -2}}}},
    {"EVSOC2SC1",
     3,
     {},
     {},
     {{{3, "Tratto complottista + 1"}}, {}, {{"TRCOM", 1}}, {"Complottista"}}},
    {"EVSOC2SC1",
     3,
     {},
     ConTratto("TRCOM"),
     {{{3, "Tratto complottista + 1"}}, {}, {{"TRCOM", 2}}}},
    {"EVSOC2SC2", 1, {}, {}, Una(3, "Followers + 100", kFol, +100)},
    {"EVSOC2SC2", 2, {}, {}, Una(1, "Followers - 100", kFol, -100)},
    {"EVSOC2SC2", 3, {}, {}, Una(1, "Followers - 200", kFol, -200)},
    {"EVSOC4", 1, {}, {}, Una(1, "Followers - 100", kFol, -100)},
    {"EVSOC4", 2, {}, ConTratto("TRVEN"), Una(1, "Followers - 200", kFol, -200)},
    {"EVSOC4", 3, {}, ConTratto("TRVEN"), Una(1, "Followers - 300", kFol, -300)},
    {"EVSOC5",
     1,
     {3},
     {},
     {{{2, "Denaro - 1000\nFollowers + 400"}}, {{kSoldi, -1000}, {kFol, +400}}}},
    {"EVSOC5",
     1,
     {2},
     Soldi(1000),
     {{{2, "Denaro - 1000\nFollowers + 400\nTratto Spendaccione + 1"}},
      {{kSoldi, -1000}, {kFol, +400}},
      {{"TRSPE", 1}},
      {"Spendaccione"},
      [](prova::Partita& g, Eventi&) { CostoDelBar(30, g); }}},
    // The price counts the level held before the purchase; money may go below zero.
    {"EVSOC5",
     1,
     {1},
     Insieme({Soldi(1000), ConTratto("TRSPE")}),
     {{{2, "Denaro - 1100\nFollowers + 400\nTratto Spendaccione + 1"}},
      {{kSoldi, -1100}, {kFol, +400}},
      {{"TRSPE", 2}},
      {},
      [](prova::Partita& g, Eventi& ev) {
        // The starting 1000 passes the affordability test although the price with one level is
        // 1000 + 100 = 1100, so 1000 - 1100 leaves -100. The surcharge is charged without being
        // part of that test.
        EXPECT_EQ(ev.denaro, -100);
        // The caption uses the level after the purchase, unlike the price: TRSPE goes from 1 to 2,
        // so the bar shows 20 + 2 * 10 = 40.
        CostoDelBar(40, g);
      }}},
    {"EVSOC5", 1, {}, Soldi(999.5f), kNiente},
    {"EVSOC5", 2, {}, {}, kNiente},
    {"EVSOC5",
     3,
     {},
     Soldi(500),
     {{{2, "Followers + 100\nDenaro - 500"}}, {{kFol, +100}, {kSoldi, -500}}}},
    {"EVSOC5", 3, {}, Soldi(499.5f), kNiente},
    {"EVSOC6SC123", 1, {}, {}, Una(3, "Followers + 100", kFol, +100)},
    {"EVSOC6SC123", 2, {}, {}, Una(3, "Followers + 50", kFol, +50)},
    {"EVSOC6SC123", 3, {}, ConTratto("TRINF", 2), Una(3, "Followers + 300", kFol, +300)},
    {"EVSOC7", 1, {}, {}, Una(3, "Followers + 100", kFol, +100)},
    {"EVSOC7", 2, {}, {}, Una(3, "Followers + 400", kFol, +400)},
    {"EVSOC7",
     3,
     {3},
     {},
     {{{3, "Followers + 200\nDenaro + 500"}}, {{kFol, +200}, {kSoldi, +500}}}},
    {"EVSOC7",
     3,
     {2},
     {},
     {{{3, "Tratto venduto + 1"}, {3, "Followers + 200\nDenaro + 500"}},
      {{kFol, +200}, {kSoldi, +500}},
      {{"TRVEN", 1}},
      {"Venduto"}}},
    // Named again on a later gain, without a second slot.
    {"EVSOC7",
     3,
     {1},
     ConTratto("TRVEN"),
     {{{3, "Tratto venduto + 1"}, {3, "Followers + 200\nDenaro + 500"}},
      {{kFol, +200}, {kSoldi, +500}},
      {{"TRVEN", 2}},
      {"Venduto"}}},
    {"EVSOC8", 1, {}, {}, Una(3, "Followers + 400", kFol, +400)},
    {"EVSOC8", 2, {}, {}, Una(3, "Followers + 400", kFol, +400)},
    {"EVSOC8", 3, {50}, {}, Una(1, "Followers - 200", kFol, -200)},
    {"EVSOC8", 3, {51}, {}, Una(3, "Followers + 200", kFol, +200)},
    {"EVSOC9", 1, {}, {}, Una(3, "Followers + 200", kFol, +200)},
    {"EVSOC9", 2, {}, {}, Una(3, "Followers + 50", kFol, +50)},
    {"EVSOC9", 3, {}, {}, Una(3, "Followers + 50", kFol, +50)},
    {"EVSOC10", 2, {}, {}, kNiente},
    {"EVSOC10", 3, {}, {}, kNiente},
    {"EVSOC12",
     1,
     {},
     {},
     {{{2, "Followers + 1000\nSfera di conoscenza + 5\nSponsor - 5"}},
      {{kFol, +1000}, {kBolla, +5}, {kSponsor, -5}}}},
    {"EVSOC12",
     2,
     {},
     {},
     {{{2, "Followers - 1000\nSfera di conoscenza - 5\nSponsor + 5"}},
      {{kFol, -1000}, {kBolla, -5}, {kSponsor, +5}}}},
    {"EVSOC12", 3, {}, {}, {{{2, "Followers - 500\nSponsor + 1"}}, {{kFol, -500}, {kSponsor, +1}}}},
    {"EVSOC13",
     1,
     {},
     {},
     {{{3, "Followers + 2000\nSfera di conoscenza + 10"}}, {{kFol, +2000}, {kBolla, +10}}}},
    {"EVSOC13",
     2,
     {},
     {},
     {{{2, "Followers + 300\nSfera di conoscenza - 10\nSponsor + 20\nDenaro + 1000"}},
      {{kFol, +300}, {kBolla, -10}, {kSponsor, +20}, {kSoldi, +1000}}}},
    {"EVSOC13", 3, {}, {}, kNiente},
    {"EVSOC15", 1, {}, {}, Una(3, "Followers + 300", kFol, +300)},
    {"EVSOC15",
     2,
     {},
     {},
     {{{2, "Followers + 100\nCompetenza politica - 5"}}, {{kFol, +100}, {kComppol, -5}}}},
    {"EVSOC15",
     3,
     {},
     {},
     {{{2, "Denaro + 500\nCompetenza politica - 5"}}, {{kSoldi, +500}, {kComppol, -5}}}},
    {"EVSOC16", 1, {}, {}, Una(1, "Followers - 50", kFol, -50)},
    {"EVSOC16", 2, {}, {}, Una(1, "Followers - 50", kFol, -50)},
    {"EVSOC16", 3, {}, {}, Una(3, "Followers + 100", kFol, +100)},
    {"EVSOC17", 1, {}, {}, Una(3, "Followers + 100", kFol, +100)},
    {"EVSOC17", 2, {}, {}, Una(3, "Denaro + 100", kSoldi, +100)},
    {"EVSOC17", 3, {}, {}, Una(3, "Competenza politica + 5", kComppol, +5)},
    {"EVSOC18", 1, {}, {}, Una(3, "Followers + 500", kFol, +500)},
    {"EVSOC18", 2, {}, {}, Una(1, "Followers - 200", kFol, -200)},
    {"EVSOC18", 3, {}, {}, Una(3, "Followers + 600", kFol, +600)},
    // The television debate.
    {"EVDIB1SC1", 1, {}, {}, Una(3, "Sfera di conoscenza + 1", kBolla, +1)},
    {"EVDIB1SC1", 2, {}, {}, Una(3, "Sfera di conoscenza + 1", kBolla, +1)},
    {"EVDIB1SC1", 3, {}, ConTratto("TRORA"), Una(3, "Sfera di conoscenza + 2", kBolla, +2)},
    {"EVDIB1SC3", 1, {}, {}, Una(3, "Sfera di conoscenza + 1", kBolla, +1)},
    {"EVDIB1SC3", 2, {}, {}, Una(3, "Sfera di conoscenza + 1", kBolla, +1)},
    {"EVDIB1SC3", 3, {}, {}, Una(3, "Sfera di conoscenza + 1", kBolla, +1)},
    // The decisions' windows.
    {"DEBAR", 1, {}, {}, {{{3, "Passi una bella serata"}}}},
    {"DEBAR", 2, {3}, {}, kNiente},
    {"DEBAR", 2, {2}, {}, {{{1, "Tratto beone + 1"}}, {}, {{"TRBEO", 1}}, {"Beone"}}},
    {"DEBAR",
     2,
     {1},
     ConTratto("TRBEO"),
     {{{1, "Tratto beone + 1"}}, {}, {{"TRBEO", 2}}, {"Beone"}}},
    {"DECOM", 3, {}, {}, kNiente},
    {"DESPO", 1, {500}, {}, Una(3, "Denaro + 500", kSoldi, +500)},
    {"DESPO", 1, {999}, {}, Una(3, "Denaro + 999", kSoldi, +999)},
    {"DESPO", 2, {100}, ConTratto("TRINF"), Una(3, "Followers + 200", kFol, +200)},
    {"DESPO", 2, {299}, {}, Una(3, "Followers + 299", kFol, +299)},
    {"DESPO", 3, {}, ConTratto("TRORA", 2), Una(3, "Sfera di conoscenza + 3", kBolla, +3)},
    // Politics.
    {"EVPOL1", 1, {}, {}, Una(3, "Competenza politica + 5", kComppol, +5)},
    {"EVPOL1", 2, {}, {}, Una(3, "Competenza politica + 2", kComppol, +2)},
    {"EVPOL1", 3, {}, {}, kNiente},
    {"EVPOL3", 1, {}, {}, kNiente},
    {"EVPOL3", 2, {}, {}, Una(3, "Competenza politica + 5", kComppol, +5)},
    {"EVPOL5SC1",
     1,
     {},
     {},
     {{{3, "Status acqua + 10\nIndustria ed energia migliorano"}}, {{kInd, +2}, {kAcqua, +10}}}},
    {"EVPOL5SC1",
     2,
     {},
     {},
     {{{3, "Status terra + 10\nIndustria ed energia migliorano"}}, {{kInd, +5}, {kTerra, +10}}}},
    {"EVPOL5SC1", 3, {}, {}, Una(3, "Status aria + 10", kAria, +10)},
    {"EVPOL6",
     1,
     {},
     {},
     {{{3, "Competenza politica + 5\nFazione pro ambiente + 2"}}, {{kFaz, +2}, {kComppol, +5}}}},
    {"EVPOL6",
     2,
     {},
     {},
     {{{2, "Fazione pro ambiente - 2\nCompetenza politica + 2"}}, {{kFaz, -2}, {kComppol, +2}}}},
    {"EVPOL6", 3, {}, {}, Una(3, "Competenza politica + 5", kComppol, +5)},
    {"EVPOL7",
     1,
     {},
     NelPartito(),
     {{{3, "Fazione pro ambiente + 5\nSfera di conoscenza + 2"}}, {{kFaz, +5}, {kBolla, +2}}}},
    {"EVPOL7",
     2,
     {},
     NelPartito(),
     {{{1, "Fazione pro ambiente - 5\nSfera di conoscenza - 2"}}, {{kFaz, -5}, {kBolla, -2}}}},
    {"EVPOL7",
     3,
     {},
     NelPartito(),
     {{{3, "Fazione pro ambiente + 5\nSfera di conoscenza + 2\nCompetenza politica + 5"}},
      {{kFaz, +5}, {kBolla, +2}, {kComppol, +5}}}},
    // Out of the party the faction does not move, even for one who joined once.
    {"EVPOL7", 1, {}, {}, Una(3, "Sfera di conoscenza + 2", kBolla, +2)},
    {"EVPOL7",
     2,
     {},
     [](Eventi& ev) { ev.PRO = true; },
     Una(1, "Sfera di conoscenza - 2", kBolla, -2)},
    {"EVPOL7",
     3,
     {},
     {},
     {{{3, "Sfera di conoscenza + 2\nCompetenza politica + 5"}}, {{kBolla, +2}, {kComppol, +5}}}},
    {"EVPOL8", 1, {}, {}, Una(3, "Competenza politica + 5", kComppol, +5)},
    {"EVPOL8", 2, {}, {}, Una(1, "Competenza politica - 5", kComppol, -5)},
    {"EVPOL8", 3, {}, {}, Una(3, "Competenza politica + 5", kComppol, +5)},
    {"EVPOL10", 1, {}, Carriera(1), kIscrizioneDaPolitico},
    {"EVPOL10", 1, {}, Carriera(0), kIscrizione},
    {"EVPOL10", 1, {}, Insieme({NelPartito(), ConTratto("TRPOL")}), kIscrizione},
    {"EVPOL10", 2, {}, NelPartito(), {{}, {}, {}, {}, FuoriDalPartito}},
    {"EVPOL10", 3, {1}, NelPartito(), kDestinoContrario},
    {"EVPOL10", 3, {99}, {}, kDestinoContrario},
    {"EVPOL10", 3, {2}, Carriera(1), kIscrizioneDaPolitico},
    {"EVPOL10", 3, {98}, Carriera(0), kIscrizione},
    {"EVPOL11", 1, {60}, {}, {{{3, "La gente ti crede"}}}},
    {"EVPOL11",
     1,
     {61},
     {},
     {{{1, "La gente non ti crede\nCompetenza inquinamento - 5"}}, {{kCompinq, -5}}}},
    {"EVPOL11", 2, {60}, {}, Una(1, "Competenza inquinamento - 10", kCompinq, -10)},
    {"EVPOL11", 2, {61}, {}, Una(3, "Competenza inquinamento + 5", kCompinq, +5)},
    {"EVPOL11", 3, {50}, {}, Una(3, "Competenza inquinamento + 15", kCompinq, +15)},
    {"EVPOL11", 3, {51}, Lingua("ENG"), {{{1, "Non ti calcola nessuno"}}}},
    {"EVPOL17", 1, {}, {}, Una(1, "Competenza inquinamento - 5", kCompinq, -5)},
    {"EVPOL17", 2, {}, {}, {{{1, "Ma sei serio?\nTratto Meme + 1"}}, {}, {{"TRMEM", 1}}, {"Meme"}}},
    {"EVPOL17",
     2,
     {},
     ConTratto("TRMEM"),
     {{{1, "Ma sei serio?\nTratto Meme + 1"}}, {}, {{"TRMEM", 2}}, {"Meme"}}},
    {"EVPOL17", 3, {}, {}, Una(1, "Followers - 100", kFol, -100)},
    {"EVPOL18", 1, {}, {}, Una(1, "Competenza politica - 5", kComppol, -5)},
    {"EVPOL18",
     2,
     {},
     {},
     {{{2, "Competenza politica - 5\nFollowers + 200"}}, {{kComppol, -5}, {kFol, +200}}}},
    {"EVPOL18",
     3,
     {},
     {},
     {{{2, "Competenza politica + 2\nCompetenza inquinamento - 5"}},
      {{kCompinq, -5}, {kComppol, +2}}}},
    {"EVPOL19", 1, {}, {}, Una(3, "Competenza politica + 2", kComppol, +2)},
    {"EVPOL19",
     2,
     {},
     {},
     {{{2, "Competenza politica - 5\nCompetenza inquinamento + 1"}},
      {{kComppol, -5}, {kCompinq, +1}}}},
    {"EVPOL19", 3, {}, {}, Una(3, "Competenza politica + 1", kComppol, +1)},
    {"EVPOL20", 1, {}, {}, Una(1, "Competenza inquinamento - 5", kCompinq, -5)},
    {"EVPOL20", 2, {}, {}, Una(3, "Competenza inquinamento + 1", kCompinq, +1)},
    {"EVPOL20", 3, {}, {}, Una(3, "Competenza inquinamento + 2", kCompinq, +2)},
    // Justice and the pact.
    {"EVGIU1",
     3,
     {},
     ConTratto("TRINDAC"),
     {{{2, "Sei indagato per corruzione = 0 & Tratto marchiato + 1"}},
      {},
      {{"TRINDAC", 0}, {"TRMAR", 1}},
      {"Marchiato"}}},
    {"EVGIU2", 3, {}, {}, Una(1, "Followers - 1000", kFol, -1000)},
    {"EVMAF1",
     1,
     {},
     {},
     {{{3, "Followers + 50\nTratto Amici per la vita + 1"}},
      {{kFol, +50}},
      {{"TRVIT", 1}},
      {"Amico"}}},
    {"EVMAF1", 2, {}, {}, kNiente},
    {"EVMAF1", 3, {}, {}, {{}, {}, {{"TRMAR", 1}}, {"Marchiato"}}},
    {"EVMAF2", 2, {}, {}, kNiente},
};

// Each row gets a game of its own, so money, traits and forced rolls of one case cannot reach the
// next and the rows may be reordered freely.
TEST(ScelteFamiglie, EachDirectEffectDoesWhatItsRuleSaysAndEndsTheEvent) {
  for (const Risposta& r : kDirette) {
    // Names the row in every failure reported below, including those raised inside Verifica, which
    // otherwise would point at the same lines for all rows.
    SCOPED_TRACE(std::string(r.codice) + " choice " + std::to_string(r.scelta));
    prova::Partita g;
    Eventi& ev = g.Carica();
    // The press is handed over as a function, so that Verifica can place it after the preparation
    // and the rolls and compare the game before and after it.
    prova::Verifica(
        g, r.prima, r.tiri,
        [&](Eventi& stato) {
          // Set by hand instead of opening the event, because many codes here, such as EVSOC2SC1,
          // are context names that a previous button leaves behind. The row is tested without
          // playing that first step.
          stato.EventoAttivo = r.codice;
          // Pause and window are put in the state opposite to the one checked at the end. Without
          // this the final checks could pass even if the press did nothing.
          stato.Pausa = true;
          g.Nodo("Eventi.Evento").SetActive(true);
          // A failed ASSERT leaves just this lambda, not the test: the expectations of the row are
          // still evaluated and the loop goes on.
          ASSERT_TRUE(g.p().Press("Eventi.Scelta" + std::to_string(r.scelta)));
        },
        r.atteso);
    // A direct effect closes the event without clearing its code, so later code may still read
    // EventoAttivo and must not take a non-empty value as an open window.
    EXPECT_EQ(ev.EventoAttivo, r.codice);
    EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
    // Also guards against a row that belongs in kAperture: a button that opened a reaction or a
    // countdown would leave this window active.
    EXPECT_FALSE(g.Nodo("Eventi.EventoSingolo").active());
    EXPECT_FALSE(ev.Pausa);
  }
}

// A button that opens a window.
enum class Apre { TreScelte, Esito, ContoAllaRovescia, Reazione };

// The window kind decides which fields are compared. Three choices and outcomes need base, an
// outcome also needs tiro and esito, while a countdown or a reaction may leave all three at their
// defaults.
struct Apertura {
  std::string_view codice;
  int scelta;
  Apre finestra;
  // May differ from the texts' base: the three sites of EVSOC6 share the context EVSOC6SC123, each
  // with texts of its own from EVSOC6_SC1 to EVSOC6_SC3. The reaction rows expect it empty, so no
  // further button can be matched to the old event.
  std::string_view contesto;  // EventoAttivo afterwards
  std::string titolo;         // as shown, after the day prefix of the event window
  // Compared with the picture of whichever of the two windows opens.
  std::string_view sfondo;
  std::string base = {};   // the text keys' base: _D, and the labels _1.._3 of three choices
  // Zero means that no roll is forced, which works because the outcome rolls of the rows start
  // from 1.
  int tiro = 0;            // the outcome roll of a random follow-up
  std::string esito = {};  // the key of the outcome text that roll shows
  // Runs after the common world is set up, so what it writes is what the press sees.
  Preparazione prima = {};
};

// Chooses among the three answers of EVPOL3 button 3: 20 leads to EVPOL3SC3_1, 10 to EVPOL3SC3_2,
// and values strictly between, tried with 10.5, 15 and 19.5, to EVPOL3SC3_3.
Preparazione Comppol(float v) {
  return [v](Eventi& ev) { ev.comppol = v; };
}
// Chooses the vote of EVPOL5 button 2: 50 leads to EVPOL5SC2_1 and 49.5 to EVPOL5SC2_2.
Preparazione Fazione(float v) {
  return [v](Eventi& ev) { ev.fazione = v; };
}

// The same roll can mean different outcomes under different contexts: 81 on EVPOL5 button 2 shows
// EVPOL5_SC2_2 with the faction at 50 and EVPOL5_SC2_6 at 49.5. Roll and preparation must
// therefore be changed together. The rows in English expect the translated title, which ties the
// window to the language set at the press.
const Apertura kAperture[] = {
    {"EVSOC2", 1, Apre::TreScelte, "EVSOC2SC1", "Nel vivo della discussione", Eventi::SfondoSocial,
     "EVSOC2_SC1"},
    {"EVSOC2", 2, Apre::TreScelte, "EVSOC2SC2", "La tastiera è carica", Eventi::SfondoSocial,
     "EVSOC2_SC2"},
    {"EVSOC2", 3, Apre::Reazione, "", "Flame war", Eventi::SfondoSocial},
    {"EVSOC6", 1, Apre::TreScelte, "EVSOC6SC123", "Il critico gastronomico", Eventi::SfondoSocial,
     "EVSOC6_SC1"},
    {"EVSOC6", 2, Apre::TreScelte, "EVSOC6SC123", "Il critico cinematografico",
     Eventi::SfondoSocial, "EVSOC6_SC2"},
    {"EVSOC6", 3, Apre::TreScelte, "EVSOC6SC123", "Il critico di videogiochi", Eventi::SfondoSocial,
     "EVSOC6_SC3"},
    {"EVSOC10", 1, Apre::Esito, "EVSOC10SC1", "Dalla parte della Terra", Eventi::SfondoSocial,
     "EVSOC10_SC1", 41, "EVSOC10_SC1_2"},
    {"EVDIB1", 1, Apre::TreScelte, "EVDIB1SC1", "I danni all'ambiente", Eventi::SfondoTV,
     "EVDIB1_SC1"},
    {"EVDIB1", 2, Apre::Esito, "EVDIB1SC2", "Il profeta di sventura", Eventi::SfondoTV,
     "EVDIB1_SC2", 66, "EVDIB1_SC2_3"},
    {"EVDIB1", 3, Apre::TreScelte, "EVDIB1SC3", "La salute umana", Eventi::SfondoTV, "EVDIB1_SC3"},
    {"EVBAR2", 1, Apre::Reazione, "", "Serata a fegato gonfio", Eventi::SfondoBar},
    {"EVBAR2",
     2,
     Apre::Reazione,
     "",
     "At the bar with friends",
     Eventi::SfondoBar,
     {},
     0,
     {},
     Lingua("ENG")},
    {"EVBAR2",
     3,
     Apre::Reazione,
     "",
     "At the bar with friends",
     Eventi::SfondoBar,
     {},
     0,
     {},
     Lingua("ENG")},
    {"EVBAR3", 1, Apre::ContoAllaRovescia, "EVBAR3SC1", "Birra wireless", Eventi::SfondoBar},
    {"EVBAR3",
     2,
     Apre::ContoAllaRovescia,
     "EVBAR3SC2",
     "Wireless beer",
     Eventi::SfondoBar,
     {},
     0,
     {},
     Lingua("ENG")},
    {"EVBAR3", 3, Apre::ContoAllaRovescia, "EVBAR3SC3", "Birra wireless", Eventi::SfondoBar},
    {"EVBAR4", 1, Apre::ContoAllaRovescia, "EVBAR4SC1", "La partita della vita", Eventi::SfondoBar},
    {"EVBAR4", 2, Apre::ContoAllaRovescia, "EVBAR4SC2", "La partita della vita", Eventi::SfondoBar},
    {"EVBAR4", 3, Apre::ContoAllaRovescia, "EVBAR4SC3", "La partita della vita", Eventi::SfondoBar},
    {"DEBAR", 3, Apre::Reazione, "", "Al bar con gli amici", Eventi::SfondoBar},
    {"DECOM", 1, Apre::Reazione, "", "Comizio", Eventi::SfondoPolitica},
    {"DECOM", 2, Apre::Reazione, "", "Meeting", Eventi::SfondoPolitica, {}, 0, {}, Lingua("ENG")},
    {"DEVER", 1, Apre::Esito, "DEVERSC1", "Il parco", Eventi::SfondoIniziativa, "DEVER_SC1", 46,
     "DEVER_SC1_2"},
    {"DEVER", 2, Apre::Esito, "DEVERSC2", "Nuovi alberi", Eventi::SfondoIniziativa, "DEVER_SC2", 71,
     "DEVER_SC2_3"},
    {"DEVER", 3, Apre::Esito, "DEVERSC3", "Sotto la città", Eventi::SfondoIniziativa, "DEVER_SC3",
     45, "DEVER_SC3_1"},
    // The greens answer by political competence, read at the press.
    {"EVPOL3", 3, Apre::Esito, "EVPOL3SC3_1", "Il parere del partito", Eventi::SfondoPolitica,
     "EVPOL3_SC3", 71, "EVPOL3_SC3_2", Comppol(20)},
    {"EVPOL3", 3, Apre::Esito, "EVPOL3SC3_2", "Il parere del partito", Eventi::SfondoPolitica,
     "EVPOL3_SC3", 81, "EVPOL3_SC3_5", Comppol(10)},
    {"EVPOL3", 3, Apre::Esito, "EVPOL3SC3_3", "Il parere del partito", Eventi::SfondoPolitica,
     "EVPOL3_SC3", 96, "EVPOL3_SC3_9", Comppol(15)},
    {"EVPOL3", 3, Apre::Esito, "EVPOL3SC3_3", "Il parere del partito", Eventi::SfondoPolitica,
     "EVPOL3_SC3", 50, "EVPOL3_SC3_7", Comppol(19.5f)},
    {"EVPOL3", 3, Apre::Esito, "EVPOL3SC3_3", "Il parere del partito", Eventi::SfondoPolitica,
     "EVPOL3_SC3", 51, "EVPOL3_SC3_8", Comppol(10.5f)},
    {"EVPOL5", 1, Apre::TreScelte, "EVPOL5SC1", "Una battaglia alla volta", Eventi::SfondoPolitica,
     "EVPOL5_SC1"},
    {"EVPOL5", 2, Apre::Esito, "EVPOL5SC2_1", "Tutto e subito", Eventi::SfondoPolitica,
     "EVPOL5_SC2", 81, "EVPOL5_SC2_2", Fazione(50)},
    {"EVPOL5", 2, Apre::Esito, "EVPOL5SC2_1", "Tutto e subito", Eventi::SfondoPolitica,
     "EVPOL5_SC2", 86, "EVPOL5_SC2_3", Fazione(50)},
    {"EVPOL5", 2, Apre::Esito, "EVPOL5SC2_2", "Tutto e subito", Eventi::SfondoPolitica,
     "EVPOL5_SC2", 25, "EVPOL5_SC2_4", Fazione(49.5f)},
    {"EVPOL5", 2, Apre::Esito, "EVPOL5SC2_2", "Tutto e subito", Eventi::SfondoPolitica,
     "EVPOL5_SC2", 81, "EVPOL5_SC2_6", Fazione(49.5f)},
    {"EVPOL5", 3, Apre::Esito, "EVPOL5SC3", "Voto in prestito", Eventi::SfondoPolitica,
     "EVPOL5_SC3", 46, "EVPOL5_SC3_2"},
    // The vote keeps the event's own code; only the texts differ.
    {"EVPOL13", 1, Apre::ContoAllaRovescia, "EVPOL13", "Elezioni!", Eventi::SfondoPolitica,
     "EVPOL13_SC1"},
    {"EVPOL13", 2, Apre::ContoAllaRovescia, "EVPOL13", "Elezioni!", Eventi::SfondoPolitica,
     "EVPOL13_SC2"},
    {"EVPOL13", 3, Apre::ContoAllaRovescia, "EVPOL13", "Elezioni!", Eventi::SfondoPolitica,
     "EVPOL13_SC3"},
    {"EVPOL15", 1, Apre::ContoAllaRovescia, "EVPOL15", "Il voto sull'energia",
     Eventi::SfondoPolitica, "EVPOL15_SC1"},
    {"EVPOL15", 2, Apre::ContoAllaRovescia, "EVPOL15", "Il voto sull'energia",
     Eventi::SfondoPolitica, "EVPOL15_SC2"},
    {"EVPOL15", 3, Apre::ContoAllaRovescia, "EVPOL15", "Il voto sull'energia",
     Eventi::SfondoPolitica, "EVPOL15_SC3"},
    {"EVGIU1", 1, Apre::Esito, "EVGIUPRO1", "Processo per corruzione", Eventi::SfondoGiustizia,
     "EVGIU1_SC1", 50, "EVGIU1_SC1_1"},
    {"EVGIU1", 2, Apre::Esito, "EVGIUPRO1", "Processo per corruzione", Eventi::SfondoGiustizia,
     "EVGIU1_SC2", 51, "EVGIU1_SC2_2"},
    {"EVGIU2", 1, Apre::Esito, "EVGIUPRO2", "Processo per vandalismo", Eventi::SfondoGiustizia,
     "EVGIU2_SC1", 99, "EVGIU2_SC1_2"},
    {"EVGIU2", 2, Apre::Esito, "EVGIUPRO2", "Vandalism trial", Eventi::SfondoGiustizia,
     "EVGIU2_SC2", 1, "EVGIU2_SC2_1", Lingua("ENG")},
    {"EVMAF2", 1, Apre::Esito, "EVMAF2SC1", "Il pacco", Eventi::sfondoMafia, "EVMAF2_SC1", 66,
     "EVMAF2_SC1_3"},
    {"EVMAF2", 3, Apre::Esito, "EVMAF2SC3", "In questura", Eventi::sfondoMafia, "EVMAF2_SC3", 31,
     "EVMAF2_SC3_2"},
};

TEST(ScelteFamiglie, EachFollowUpOpensItsWindowUnderItsContextName) {
  for (const Apertura& a : kAperture) {
    SCOPED_TRACE(std::string(a.codice) + " choice " + std::to_string(a.scelta));
    prova::Partita g;
    Eventi& ev = g.Carica();
    prova::MondoDiProva(ev);
    // Any known day would do, but the title check below spells out the 7, so the two must change
    // together.
    ev.GiornoDiGioco = 7;
    // Has to follow MondoDiProva, which could otherwise overwrite the row's competence, faction or
    // language.
    if (a.prima) a.prima(ev);
    // Reactions and countdowns run with no forced roll, which is why their text is checked below
    // only for being present or for its beginning.
    if (a.tiro) g.p().random().Force(a.tiro);
    ev.EventoAttivo = a.codice;
    ev.Pausa = true;
    g.Nodo("Eventi.Evento").SetActive(true);
    // Unlike in the test above, this ASSERT sits in the test body: a button that cannot be pressed
    // ends the whole test and the remaining rows are not tried.
    ASSERT_TRUE(g.p().Press("Eventi.Scelta" + std::to_string(a.scelta)));

    EXPECT_EQ(ev.EventoAttivo, a.contesto);
    // The clock is released even when the press has just opened another window, so a follow-up
    // does not hold the pause of the event it came from.
    EXPECT_FALSE(ev.Pausa);
    // Reads the expected text from the game's own translations and fails on an empty one;
    // otherwise a missing key would pass, with both sides of the comparison empty. It uses EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    auto testo = [&](const std::string& chiave) {
      std::string t = ev.DiscorsiTraduzione(chiave);
      EXPECT_NE(t, "") << chiave;
      return t;
    };
    // Three choices and outcomes reuse the event window, countdowns and reactions use the single
    // one. Checking both against this flag proves that exactly one is open, and that the event
    // window was closed when the single one took over.
    const bool evento = a.finestra == Apre::TreScelte || a.finestra == Apre::Esito;
    EXPECT_EQ(g.Nodo("Eventi.Evento").active(), evento);
    EXPECT_EQ(g.Nodo("Eventi.EventoSingolo").active(), !evento);
    switch (a.finestra) {
      case Apre::TreScelte:
        EXPECT_EQ(g.Nodo("Eventi.DescrizioneMultipla").text(), testo(a.base + "_D"));
        // The labels are numbered like the buttons, so base "EVSOC2_SC1" must put EVSOC2_SC1_1 to
        // EVSOC2_SC1_3 on choices 1 to 3 in that order.
        for (int k = 1; k <= 3; ++k)
          EXPECT_EQ(g.Nodo("Eventi.TestoScelta" + std::to_string(k)).text(),
                    testo(a.base + "_" + std::to_string(k)));
        // Both kinds share the title and picture checks that follow; the test on Esito further
        // down keeps the outcome text away from the three choices.
        [[fallthrough]];
      case Apre::Esito:
        // This window puts the day before the title, for example the translated "Giorno" followed
        // by "7 Il parco". The single window shows its title bare, so the rows store it without
        // the prefix in both cases.
        EXPECT_EQ(g.Nodo("Eventi.TitoloMultiplo").text(),
                  ev.Dizionario("Giorno") + "7 " + a.titolo);
        EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), a.sfondo);
        // The outcome is added to the introduction on a new line. EVSOC10 button 1 with a roll of
        // 41 must show EVSOC10_SC1_D, a line break and EVSOC10_SC1_2, and nothing after it.
        if (a.finestra == Apre::Esito) {
          EXPECT_EQ(g.Nodo("Eventi.DescrizioneMultipla").text(),
                    testo(a.base + "_D") + "\n" + testo(a.esito));
        }
        break;
      case Apre::ContoAllaRovescia:
      case Apre::Reazione:
        EXPECT_EQ(g.Nodo("Eventi.TitoloUnico").text(), a.titolo);
        EXPECT_EQ(g.Nodo("Eventi.EventoSingolo").picture(), a.sfondo);
        // A drawn reaction and a bar evening show a line of their own; a vote extends its texts.
        EXPECT_NE(g.Nodo("Eventi.DescrizioneUnica").text(), "");
        // Taken by the votes of EVPOL13 and EVPOL15, the single-window rows with a base. Only the
        // beginning is compared, because the countdown appends to the text.
        if (!a.base.empty()) {
          EXPECT_THAT(g.Nodo("Eventi.DescrizioneUnica").text(),
                      ::testing::StartsWith(testo(a.base + "_D")));
        }
        break;
    }
  }
}

TEST(ScelteFamiglie, EveryButtonOfTheseTablesIsCheckedAbove) {
  // A set, because a button may have several rows, as EVPOL3 button 3 has five. One row is enough
  // here, so this test notices a missing button but not a missing branch of it. The views stay
  // valid since the tables outlive the test.
  std::set<std::pair<std::string_view, int>> provati;
  for (const Risposta& r : kDirette) provati.emplace(r.codice, r.scelta);
  for (const Apertura& a : kAperture) provati.emplace(a.codice, a.scelta);
  for (TabellaScelte tabella : kTabelle)
    for (const RigaScelte& riga : tabella())
      for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(provati.count({riga.codice, n})) << riga.codice << " choice " << n;
}

TEST(ScelteFamiglie, EveryCodeAndContextNameTheTablesSetResolves) {
  // Each three-choice event of the catalogue has its answers.
  for (const VoceCatalogo& voce : Catalogo()) {
    // Events with other windows are passed over, as they do not offer three answers to look up.
    if (voce.finestra == Finestra::TreScelte) {
      EXPECT_NE(CercaScelte(voce.codice), nullptr) << voce.codice;
    }
  }

  // One game serves all the rows, since the lookups need an Eventi to read. EventoAttivo is
  // written again before each countdown is tried, so nothing depends on the row before.
  prova::Partita g;
  Eventi& ev = g.Carica();
  // Goes through TabelleScelte(), the game's own list, and not kTabelle, so the names set by
  // tables whose buttons are not listed in this file are followed as well.
  for (TabellaScelte tabella : TabelleScelte())
    for (const RigaScelte& riga : tabella())
      for (const Sequenza* passi : {&riga.scelta1, &riga.scelta2, &riga.scelta3})
        prova::Visita(*passi, [&](const Passo& passo) {
          SCOPED_TRACE(std::string(riga.codice));
          // A follow-up leaves three live buttons under the new context, so that name needs a row
          // of its own; a misspelt one would give buttons that only close the window.
          if (const auto* p = std::get_if<Seguito>(&passo)) {
            EXPECT_NE(CercaScelte(p->contesto), nullptr) << p->contesto;
          }
          // The code of a drawn reaction is plain text in the table; an empty result is taken to
          // mean that there is nothing to draw for it.
          if (const auto* p = std::get_if<ReazioneEstratta>(&passo)) {
            EXPECT_NE(EstraiReazione(ev, p->codice), "") << p->codice;
          }
          if (const auto* p = std::get_if<ContoAllaRovescia>(&passo)) {
            // The countdown has a rule for the code it runs under.
            ev.EventoAttivo = p->contesto.empty() ? riga.codice : p->contesto;
            // A marker that Resa is expected to change through the reference it receives. If it is
            // still "D" afterwards, no rule applied to the active code; an empty contesto, as the
            // votes have, means the row's own code is used.
            std::string descrizione = "D";
            Resa(ev, descrizione, {"1", "2", "3"});
            EXPECT_NE(descrizione, "D") << ev.EventoAttivo;
          }
        });
}

// Plays the two steps in a row through the real opening, where the tables above test each step
// alone. The site chosen first must not matter to the row that answers the second press.
TEST(ScelteFamiglie, AReviewSitesFollowUpIsAnsweredByItsSharedRow) {
  prova::Partita g;
  Eventi& ev = g.Carica();
  prova::MondoDiProva(ev);
  ev.Pausa = false;
  ev.Archivio("EVSOC6");
  ASSERT_TRUE(g.p().Press("Eventi.Scelta2"));
  ASSERT_TRUE(g.Nodo("Eventi.Evento").active());
  // Discards the lines collected so far, so that the last check sees those of the second press
  // alone.
  g.Popups();
  ASSERT_TRUE(g.p().Press("Eventi.Scelta1"));
  // The first press gives no followers: 5000 before the answer and + 100 from button 1 of
  // EVSOC6SC123 make 5100.
  EXPECT_EQ(ev.followers, 5100);
  EXPECT_EQ(ev.EventoAttivo, "EVSOC6SC123");
  EXPECT_FALSE(g.Nodo("Eventi.Evento").active());
  EXPECT_FALSE(ev.Pausa);
  EXPECT_THAT(g.Popups(), ::testing::ElementsAre(Popup{3, "Followers + 100"}));
}

}  // namespace
}  // namespace risveglio
