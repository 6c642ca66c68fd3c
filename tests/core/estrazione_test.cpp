// The draw table of the event block, row by row, with each condition on both sides.
#include "core/estrazione.h"

#include <gtest/gtest.h>

#include <string>

#include "core/eventi.h"

namespace risveglio {
namespace {

// Every condition of the table false: no flag, no trait, no followers, full competence and
// sphere of knowledge.
void Nessuna(Eventi& e) {
  // These two work the other way round from the flags: their conditions hold when the number is
  // low, compinq below 50 and bolla below 40. Only a high value makes them false, so zero would
  // not do.
  e.compinq = 100;
  e.bolla = 100;
}

// As many conditions true as can be at once.
void Tutte(Eventi& e) {
  // Some conditions shut others out, so a row's second column need not be its special event. Roll
  // 43 gives EVPOL10 for AMPOL alone, but PRO or CONTRO sends it back to EVCOM22. Such outcomes
  // are left to the second test.
  e.AMINF = e.AMPOL = e.GOVERNO = e.PRO = e.CONTRO = e.CORTEO = true;
  e.TRVIT = e.TRBEO = e.TRINDAV = e.TRMAR = e.TRINDAC = 1;
  // Above the limits of rolls 32 to 36, the highest of which is 8000, but below the 80000 of roll
  // 37, which therefore keeps EVSOC9 in both columns.
  e.followers = 10000;
  e.compinq = 0;
  e.bolla = 0;
  // Roll 47 asks for more than 3 terms, together with AMPOL and GOVERNO.
  e.mandato = 4;
}

// Rolls once on a fresh Eventi, so nothing carries over between cases. Nessuna has to run before
// stato: it clears the ground, and stato then turns on just what the case is about. In the other
// order it would overwrite any compinq or bolla that the case sets.
std::string Tiro(int tiro, void (*stato)(Eventi&)) {
  Eventi e;
  Nessuna(e);
  stato(e);
  return std::string(Estrazione(e, tiro));
}

// With no condition held, Vuoto comes up for rolls 13 and 14 and Nulla for roll 26. Nulla is also
// the answer to a roll outside the table.
constexpr std::string_view Vuoto = kGiornoVuoto, Nulla = kNulla;

TEST(Estrazione, EveryRowWithNoConditionAndWithEveryConditionHeld) {
  struct Riga {
    int tiro;
    std::string_view nessuna, tutte;
  };
  // The first column is what a roll falls back to, the second what it gives with Tutte. Roll 12,
  // for example, gives EVPOL1 with nothing held and EVMAF1 with everything. Where the columns
  // agree, the roll either has no condition or has one that Tutte does not satisfy.
  const Riga righe[] = {
      {1, "EVSOC2", "EVSOC2"},    {2, "EVSOC3", "EVSOC3"},    {3, "EVSOC4", "EVSOC4"},
      {4, "EVSOC5", "EVSOC7"},    {5, "EVSOC2", "EVSOC8"},    {6, "EVSOC4", "EVSOC9"},
      {7, "EVSOC9", "EVPOL15"},   {8, "EVBAR2", "EVBAR2"},    {9, "EVSOC9", "EVSOC9"},
      {10, "EVPOL1", "EVPOL1"},   {11, "EVSOC4", "EVSOC4"},   {12, "EVPOL1", "EVMAF1"},
      {13, Vuoto, "EVMAF3"},      {14, Vuoto, "EVNOT3"},      {15, "EVCOM20", "EVCOM1"},
      {16, "EVCOM19", "EVCOM2"},  {17, "EVCOM18", "EVCOM3"},  {18, "EVCOM17", "EVCOM4"},
      {19, "EVCOM16", "EVCOM4"},  {20, "EVCOM15", "EVCOM5"},  {21, "EVCOM14", "EVCOM6"},
      {22, "EVCOM13", "EVCOM7"},  {23, "EVCOM12", "EVCOM8"},  {24, "EVCOM11", "EVCOM9"},
      {25, "EVSOC5", "EVCOM10"},  {26, Nulla, "EVBAR1"},      {27, "EVBAR2", "EVPOL9"},
      {28, "EVBAR3", "EVBAR3"},   {29, "EVBAR4", "EVBAR4"},   {30, "EVNOT1", "EVNOT1"},
      {31, "EVNOT2", "EVNOT2"},   {32, "EVCAT1", "EVDIB1"},   {33, "EVCAT2", "EVSOC10"},
      {34, "EVCAT3", "EVCAT3"},   {35, "EVCAT4", "EVSOC11"},  {36, "EVBAR3", "EVSOC12"},
      {37, "EVSOC9", "EVSOC9"},   {38, "EVCOM24", "EVSOC14"}, {39, "EVPOL1", "EVGIU2"},
      {40, "EVNOT2", "EVPOL5"},   {41, "EVSOC2", "EVPOL7"},   {42, "EVBAR4", "EVPOL8"},
      {43, "EVCOM22", "EVCOM22"}, {44, "EVPOL17", "EVPOL11"}, {45, "EVPOL18", "EVMAF2"},
      {46, "EVSOC15", "EVGIU1"},  {47, "EVSOC17", "EVPOL16"}, {48, "EVSOC15", "EVSOC15"},
      {49, "EVSOC16", "EVSOC16"}, {50, "EVSOC17", "EVSOC17"}, {51, "EVSOC18", "EVSOC18"},
      {52, "EVPOL17", "EVPOL17"}, {53, "EVPOL18", "EVPOL18"}, {54, "EVPOL19", "EVPOL19"},
      {55, "EVPOL20", "EVPOL20"}, {56, "EVCOM21", "EVCOM21"}, {57, "EVCOM22", "EVCOM22"},
      {58, "EVCOM23", "EVCOM23"},
  };
  // Ties the table to kEstrazioni: raising the number of draws without adding a row here fails
  // before any roll is compared.
  ASSERT_EQ(std::size(righe), std::size_t(kEstrazioni));
  for (const Riga& riga : righe) {
    EXPECT_EQ(Tiro(riga.tiro, [](Eventi&) {}), riga.nessuna) << "roll " << riga.tiro;
    EXPECT_EQ(Tiro(riga.tiro, Tutte), riga.tutte) << "roll " << riga.tiro;
  }
}

TEST(Estrazione, EachPartOfAConditionAndEachThreshold) {
  struct Caso {
    int tiro;
    // A plain function pointer, so the lambdas below cannot capture anything. Some of them set a
    // flag and a number in one statement with the comma operator.
    void (*stato)(Eventi&);
    std::string_view esito;
  };
  // Follower limits are strict: on roll 32, 8000 still gives EVCAT1 and 8001 gives EVDIB1. For
  // compinq the limit itself is already outside: 49.9 gives EVCOM1 on roll 15, 50 gives EVCOM20.
  // Roll 14 cuts bolla into bands of ten: below 10, negatives included, EVNOT3, from 10 EVNOT4,
  // from 20 EVNOT5, from 30 EVNOT6, and from 40 the empty day. Conditions with several parts are
  // tried with a part missing too, as roll 7 is with AMPOL or GOVERNO alone.
  const Caso casi[] = {
      {7, [](Eventi& e) { e.AMPOL = true; }, "EVSOC9"},
      {7, [](Eventi& e) { e.GOVERNO = true; }, "EVSOC9"},
      {7, [](Eventi& e) { e.AMPOL = e.GOVERNO = true; }, "EVPOL15"},
      {11, [](Eventi& e) { e.AMPOL = e.PRO = true; }, "EVPOL13"},
      {11, [](Eventi& e) { e.AMPOL = true; }, "EVSOC4"},
      {11, [](Eventi& e) { e.PRO = true; }, "EVSOC4"},
      {13, [](Eventi& e) { e.TRVIT = 2; }, "EVMAF3"},
      {14, [](Eventi& e) { e.bolla = -5; }, "EVNOT3"},
      {14, [](Eventi& e) { e.bolla = 9.9f; }, "EVNOT3"},
      {14, [](Eventi& e) { e.bolla = 10; }, "EVNOT4"},
      {14, [](Eventi& e) { e.bolla = 19.9f; }, "EVNOT4"},
      {14, [](Eventi& e) { e.bolla = 20; }, "EVNOT5"},
      {14, [](Eventi& e) { e.bolla = 29.9f; }, "EVNOT5"},
      {14, [](Eventi& e) { e.bolla = 30; }, "EVNOT6"},
      {14, [](Eventi& e) { e.bolla = 39.9f; }, "EVNOT6"},
      {14, [](Eventi& e) { e.bolla = 40; }, Vuoto},
      {15, [](Eventi& e) { e.compinq = 49.9f; }, "EVCOM1"},
      {15, [](Eventi& e) { e.compinq = 50; }, "EVCOM20"},
      {25, [](Eventi& e) { e.compinq = 49.9f; }, "EVCOM10"},
      {25, [](Eventi& e) { e.compinq = 50; }, "EVSOC5"},
      {27, [](Eventi& e) { e.AMPOL = true; }, "EVBAR2"},
      {27, [](Eventi& e) { e.PRO = true; }, "EVBAR2"},
      {27, [](Eventi& e) { e.AMPOL = e.PRO = true; }, "EVPOL9"},
      {32, [](Eventi& e) { e.followers = 8000; }, "EVCAT1"},
      {32, [](Eventi& e) { e.followers = 8001; }, "EVDIB1"},
      {33, [](Eventi& e) { e.followers = 2001; }, "EVCAT2"},
      {33, [](Eventi& e) { e.AMINF = true, e.followers = 2000; }, "EVCAT2"},
      {33, [](Eventi& e) { e.AMINF = true, e.followers = 2001; }, "EVSOC10"},
      {34, [](Eventi& e) { e.AMPOL = true, e.followers = 2001; }, "EVPOL3"},
      {34, [](Eventi& e) { e.AMPOL = true, e.followers = 2000; }, "EVCAT3"},
      {34, [](Eventi& e) { e.followers = 2001; }, "EVCAT3"},
      {35, [](Eventi& e) { e.AMINF = true, e.followers = 4000; }, "EVCAT4"},
      {35, [](Eventi& e) { e.AMINF = true, e.followers = 4001; }, "EVSOC11"},
      {36, [](Eventi& e) { e.AMINF = true, e.followers = 5000; }, "EVBAR3"},
      {36, [](Eventi& e) { e.AMINF = true, e.followers = 5001; }, "EVSOC12"},
      {37, [](Eventi& e) { e.AMINF = true, e.followers = 8001; }, "EVSOC9"},
      {37, [](Eventi& e) { e.AMINF = true, e.followers = 80000; }, "EVSOC9"},
      {37, [](Eventi& e) { e.AMINF = true, e.followers = 80001; }, "EVSOC13"},
      {38, [](Eventi& e) { e.AMINF = true; }, "EVCOM24"},
      {38, [](Eventi& e) { e.CORTEO = true; }, "EVCOM24"},
      {38, [](Eventi& e) { e.AMINF = e.CORTEO = true; }, "EVSOC14"},
      {40, [](Eventi& e) { e.GOVERNO = true; }, "EVPOL5"},
      {40, [](Eventi& e) { e.AMPOL = true; }, "EVPOL6"},
      {43, [](Eventi& e) { e.AMPOL = true; }, "EVPOL10"},
      {43, [](Eventi& e) { e.AMPOL = e.PRO = true; }, "EVCOM22"},
      {43, [](Eventi& e) { e.AMPOL = e.CONTRO = true; }, "EVCOM22"},
      {44, [](Eventi& e) { e.AMPOL = true; }, "EVPOL17"},
      {44, [](Eventi& e) { e.PRO = true; }, "EVPOL17"},
      {47, [](Eventi& e) { e.AMPOL = e.GOVERNO = true, e.mandato = 3; }, "EVSOC17"},
      {47, [](Eventi& e) { e.AMPOL = true, e.mandato = 4; }, "EVSOC17"},
      {47, [](Eventi& e) { e.GOVERNO = true, e.mandato = 4; }, "EVSOC17"},
      {0, Tutte, Nulla},
      {59, Tutte, Nulla},
  };
  // The last two rows hold every condition, so rolls 0 and 59 give Nulla because of the number
  // alone and not for want of a condition.
  for (const Caso& caso : casi)
    EXPECT_EQ(Tiro(caso.tiro, caso.stato), caso.esito) << "roll " << caso.tiro;
}

}  // namespace
}  // namespace risveglio
