/*
 * Turns a roll into an event code through a constant table with one row per roll. Estrazione goes
 * to the row by position and returns the first outcome whose test is null or holds for the given
 * Eventi. The tests only read the world state, so the same roll gives the same code until that
 * state changes. A compile-time check keeps row positions and roll numbers in step.
 */
#include "core/estrazione.h"

#include <array>

#include "core/eventi.h"

namespace risveglio {

namespace {

// What the world state must be for an outcome.
using Quando = bool (*)(const Eventi&);

// One outcome of a roll: taken when its test holds (no test: always).
struct Uscita {
  Quando quando;
  std::string_view esito;
};

// A roll and its outcomes, the first that holds taken.
struct Estratto {
  // Read only by InOrdine; the lookup itself goes by the row's position.
  int tiro;
  // Entries a row leaves out have a null test and an empty code. A row must therefore end its own
  // outcomes with a null test, or a blank entry would match and return an empty code.
  std::array<Uscita, 5> uscite;
};

// The tests are plain functions so that their addresses can stand in the constexpr table.
bool Aminf(const Eventi& e) {
  return e.AMINF;
}
bool Ampol(const Eventi& e) {
  return e.AMPOL;
}
bool Governo(const Eventi& e) {
  return e.GOVERNO;
}
bool AmpolGoverno(const Eventi& e) {
  return e.AMPOL && e.GOVERNO;
}
bool AmpolPro(const Eventi& e) {
  return e.AMPOL && e.PRO;
}
// The bound on GOVERNO sets this apart from AmpolPro: roll 11 gives its first code only while out
// of government, roll 27 in either case.
bool AmpolProFuoriGoverno(const Eventi& e) {
  return e.AMPOL && e.PRO && !e.GOVERNO;
}
// Neither side chosen: PRO and CONTRO must both be false.
bool AmpolSenzaPartito(const Eventi& e) {
  return e.AMPOL && !e.PRO && !e.CONTRO;
}
// The bound is strict, so a mandato of 3 still fails and 4 is the first that passes.
bool AmpolGovernoTerzoMandato(const Eventi& e) {
  return e.AMPOL && e.GOVERNO && e.mandato > 3;
}
bool Amico(const Eventi& e) {
  return e.TRVIT >= 1;
}
bool Beone(const Eventi& e) {
  return e.TRBEO >= 1;
}
bool Vandalo(const Eventi& e) {
  return e.TRINDAV >= 1;
}
bool Corrotto(const Eventi& e) {
  return e.TRINDAC >= 1;
}
bool Marchiato(const Eventi& e) {
  return e.TRMAR >= 1;
}
// The four bolla tests check an upper bound only and rely on being listed from lowest to highest.
// With bolla at 25, roll 14 fails 10 and 20 and stops at 30, giving "EVNOT5"; with 30 placed
// first, a bolla of 5 would give it too.
bool Bolla10(const Eventi& e) {
  return e.bolla < 10;
}
bool Bolla20(const Eventi& e) {
  return e.bolla < 20;
}
bool Bolla30(const Eventi& e) {
  return e.bolla < 30;
}
bool Bolla40(const Eventi& e) {
  return e.bolla < 40;
}
// Splits rolls 15 to 25: a compinq of 49 takes the first code, 50 the second.
bool Inesperto(const Eventi& e) {
  return e.compinq < 50;
}
bool Seguito8000(const Eventi& e) {
  return e.followers > 8000;
}
bool AminfSeguito2000(const Eventi& e) {
  return e.AMINF && e.followers > 2000;
}
bool AmpolSeguito2000SenzaPro(const Eventi& e) {
  return e.AMPOL && e.followers > 2000 && !e.PRO;
}
bool AminfSeguito4000(const Eventi& e) {
  return e.AMINF && e.followers > 4000;
}
bool AminfSeguito5000(const Eventi& e) {
  return e.AMINF && e.followers > 5000;
}
// 80000, not 8000: the followers bound keeps this false in play.
bool AminfSeguito80000(const Eventi& e) {
  return e.AMINF && e.followers > 80000;
}
bool AminfCorteo(const Eventi& e) {
  return e.AMINF && e.CORTEO;
}

// The null test makes the single outcome unconditional.
constexpr Estratto Sempre(int tiro, std::string_view evento) {
  return {tiro, {{{nullptr, evento}}}};
}
// The order matters: the null test matches whatever the state, so it must come second or the
// tested outcome could not be reached.
constexpr Estratto Secondo(int tiro, Quando quando, std::string_view evento,
                           std::string_view altrimenti) {
  return {tiro, {{{quando, evento}, {nullptr, altrimenti}}}};
}

// One row per roll, in the order of the rolls.
constexpr Estratto kTabella[kEstrazioni] = {
    Sempre(1, "EVSOC2"),
    Sempre(2, "EVSOC3"),
    Sempre(3, "EVSOC4"),
    Secondo(4, Aminf, "EVSOC7", "EVSOC5"),
    Secondo(5, Aminf, "EVSOC8", "EVSOC2"),
    Secondo(6, Aminf, "EVSOC9", "EVSOC4"),
    Secondo(7, AmpolGoverno, "EVPOL15", "EVSOC9"),
    Sempre(8, "EVBAR2"),
    Sempre(9, "EVSOC9"),
    Sempre(10, "EVPOL1"),
    Secondo(11, AmpolProFuoriGoverno, "EVPOL13", "EVSOC4"),
    Secondo(12, Governo, "EVMAF1", "EVPOL1"),
    Secondo(13, Amico, "EVMAF3", kGiornoVuoto),
    {14,
     {{{Bolla10, "EVNOT3"},
       {Bolla20, "EVNOT4"},
       {Bolla30, "EVNOT5"},
       {Bolla40, "EVNOT6"},
       {nullptr, kGiornoVuoto}}}},
    Secondo(15, Inesperto, "EVCOM1", "EVCOM20"),
    Secondo(16, Inesperto, "EVCOM2", "EVCOM19"),
    Secondo(17, Inesperto, "EVCOM3", "EVCOM18"),
    Secondo(18, Inesperto, "EVCOM4", "EVCOM17"),
    Secondo(19, Inesperto, "EVCOM4", "EVCOM16"),
    Secondo(20, Inesperto, "EVCOM5", "EVCOM15"),
    Secondo(21, Inesperto, "EVCOM6", "EVCOM14"),
    Secondo(22, Inesperto, "EVCOM7", "EVCOM13"),
    Secondo(23, Inesperto, "EVCOM8", "EVCOM12"),
    Secondo(24, Inesperto, "EVCOM9", "EVCOM11"),
    Secondo(25, Inesperto, "EVCOM10", "EVSOC5"),
    Secondo(26, Beone, "EVBAR1", kNulla),
    Secondo(27, AmpolPro, "EVPOL9", "EVBAR2"),
    Sempre(28, "EVBAR3"),
    Sempre(29, "EVBAR4"),
    Sempre(30, "EVNOT1"),
    Sempre(31, "EVNOT2"),
    Secondo(32, Seguito8000, "EVDIB1", "EVCAT1"),
    Secondo(33, AminfSeguito2000, "EVSOC10", "EVCAT2"),
    Secondo(34, AmpolSeguito2000SenzaPro, "EVPOL3", "EVCAT3"),
    Secondo(35, AminfSeguito4000, "EVSOC11", "EVCAT4"),
    Secondo(36, AminfSeguito5000, "EVSOC12", "EVBAR3"),
    Secondo(37, AminfSeguito80000, "EVSOC13", "EVSOC9"),
    Secondo(38, AminfCorteo, "EVSOC14", "EVCOM24"),
    Secondo(39, Vandalo, "EVGIU2", "EVPOL1"),
    {40, {{{Governo, "EVPOL5"}, {Ampol, "EVPOL6"}, {nullptr, "EVNOT2"}}}},
    Secondo(41, Ampol, "EVPOL7", "EVSOC2"),
    Secondo(42, Ampol, "EVPOL8", "EVBAR4"),
    Secondo(43, AmpolSenzaPartito, "EVPOL10", "EVCOM22"),
    Secondo(44, AmpolPro, "EVPOL11", "EVPOL17"),
    Secondo(45, Marchiato, "EVMAF2", "EVPOL18"),
    Secondo(46, Corrotto, "EVGIU1", "EVSOC15"),
    Secondo(47, AmpolGovernoTerzoMandato, "EVPOL16", "EVSOC17"),
    Sempre(48, "EVSOC15"),
    Sempre(49, "EVSOC16"),
    Sempre(50, "EVSOC17"),
    Sempre(51, "EVSOC18"),
    Sempre(52, "EVPOL17"),
    Sempre(53, "EVPOL18"),
    Sempre(54, "EVPOL19"),
    Sempre(55, "EVPOL20"),
    Sempre(56, "EVCOM21"),
    Sempre(57, "EVCOM22"),
    Sempre(58, "EVCOM23"),
};

// Row n must carry roll n + 1, since Estrazione subtracts 1 to find it. A row moved, repeated or
// dropped stops the build instead of shifting the events.
constexpr bool InOrdine() {
  for (int n = 0; n < kEstrazioni; ++n)
    if (kTabella[n].tiro != n + 1) return false;
  return true;
}
static_assert(InOrdine(), "the draw table holds rolls 1 to 58 in order");

}  // namespace

std::string_view Estrazione(const Eventi& eventi, int tiro) {
  // Checked before indexing: a roll of 0 would otherwise read row -1, and 59 would read past the
  // end.
  if (tiro < 1 || tiro > kEstrazioni) return kNulla;
  // Roll 40 with AMPOL set and GOVERNO not: the first test fails, the second holds, and the result
  // is "EVPOL6".
  for (const Uscita& uscita : kTabella[tiro - 1].uscite)
    if (uscita.quando == nullptr || uscita.quando(eventi)) return uscita.esito;
  // Reached only if all five tests of a row fail, which a row with a null test rules out.
  return kNulla;
}

}  // namespace risveglio
