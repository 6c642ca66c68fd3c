/*
 * Turns a roll into the event code it opens, and works backwards from a code to the rolls that can
 * open it. Both directions read one constant table, kTabella, whose rows hold outcomes tried in
 * order until a test on the world state holds. Each test carries its condition twice, as a
 * function to run and as words to show, and the two must be changed together. The code only reads
 * Eventi and keeps no state, so the same roll in the same world state gives the same answer.
 */
#include "core/estrazione.h"

#include <array>
#include <string>

#include "core/eventi.h"

namespace risveglio {

namespace {

// What the world state must be for an outcome, with the test in words; no test: always.
struct Quando {
  // A plain function pointer, so a lambda used here must capture nothing; that also lets the whole
  // table be a compile-time constant.
  bool (*vale)(const Eventi&) = nullptr;
  std::string_view come = {};
};
// Its null `vale` is what both lookups take as "always holds", so an outcome placed after it in a
// row can never be reached.
constexpr Quando kSempre{};

// One outcome of a roll: taken when its test holds.
struct Uscita {
  Quando quando;
  std::string_view esito;
};

// A roll and its outcomes, the first that holds taken.
struct Estratto {
  // Not used to find the row: the lookup goes by position, and InOrdine ties the two together.
  int tiro;
  // Sized for the longest row, roll 14. Shorter rows leave value-initialised slots at the end,
  // with a null test and an empty `esito`.
  std::array<Uscita, 5> uscite;
};

constexpr Quando Aminf{[](const Eventi& e) { return e.AMINF; }, "AMINF"};
constexpr Quando Ampol{[](const Eventi& e) { return e.AMPOL; }, "AMPOL"};
constexpr Quando Governo{[](const Eventi& e) { return e.GOVERNO; }, "GOVERNO"};
constexpr Quando AmpolGoverno{[](const Eventi& e) { return e.AMPOL && e.GOVERNO; },
                              "AMPOL and GOVERNO"};
constexpr Quando AmpolPro{[](const Eventi& e) { return e.AMPOL && e.PRO; }, "AMPOL and PRO"};
constexpr Quando AmpolProFuoriGoverno{
    [](const Eventi& e) { return e.AMPOL && e.PRO && !e.GOVERNO; }, "AMPOL and PRO, not GOVERNO"};
constexpr Quando AmpolSenzaPartito{[](const Eventi& e) { return e.AMPOL && !e.PRO && !e.CONTRO; },
                                   "AMPOL, not PRO, not CONTRO"};
constexpr Quando AmpolGovernoTerzoMandato{
    [](const Eventi& e) { return e.AMPOL && e.GOVERNO && e.mandato > 3; },
    "AMPOL and GOVERNO and mandato > 3"};
constexpr Quando Amico{[](const Eventi& e) { return e.TRVIT >= 1; }, "TRVIT >= 1"};
constexpr Quando Beone{[](const Eventi& e) { return e.TRBEO >= 1; }, "TRBEO >= 1"};
constexpr Quando Vandalo{[](const Eventi& e) { return e.TRINDAV >= 1; }, "TRINDAV >= 1"};
constexpr Quando Corrotto{[](const Eventi& e) { return e.TRINDAC >= 1; }, "TRINDAC >= 1"};
constexpr Quando Marchiato{[](const Eventi& e) { return e.TRMAR >= 1; }, "TRMAR >= 1"};
// The four bolla tests overlap and become bands only through their order in roll 14: a bolla of 15
// fails the first, passes the second and gives "EVNOT4", while 40 or more falls through to the
// empty day.
constexpr Quando Bolla10{[](const Eventi& e) { return e.bolla < 10; }, "bolla < 10"};
constexpr Quando Bolla20{[](const Eventi& e) { return e.bolla < 20; }, "bolla < 20"};
constexpr Quando Bolla30{[](const Eventi& e) { return e.bolla < 30; }, "bolla < 30"};
constexpr Quando Bolla40{[](const Eventi& e) { return e.bolla < 40; }, "bolla < 40"};
constexpr Quando Inesperto{[](const Eventi& e) { return e.compinq < 50; }, "compinq < 50"};
constexpr Quando Seguito8000{[](const Eventi& e) { return e.followers > 8000; },
                             "followers > 8000"};
constexpr Quando AminfSeguito2000{[](const Eventi& e) { return e.AMINF && e.followers > 2000; },
                                  "AMINF and followers > 2000"};
constexpr Quando AmpolSeguito2000SenzaPro{
    [](const Eventi& e) { return e.AMPOL && e.followers > 2000 && !e.PRO; },
    "AMPOL and followers > 2000, not PRO"};
constexpr Quando AminfSeguito4000{[](const Eventi& e) { return e.AMINF && e.followers > 4000; },
                                  "AMINF and followers > 4000"};
constexpr Quando AminfSeguito5000{[](const Eventi& e) { return e.AMINF && e.followers > 5000; },
                                  "AMINF and followers > 5000"};
// 80000, not 8000: the followers bound keeps this false in play.
constexpr Quando AminfSeguito80000{[](const Eventi& e) { return e.AMINF && e.followers > 80000; },
                                   "AMINF and followers > 80000"};
constexpr Quando AminfCorteo{[](const Eventi& e) { return e.AMINF && e.CORTEO; },
                             "AMINF and CORTEO"};

constexpr Estratto Sempre(int tiro, std::string_view evento) {
  return {tiro, {{{kSempre, evento}}}};
}
// Closes the row with kSempre, so a failed test still yields `altrimenti` and the search never
// runs into the unused slots.
constexpr Estratto Secondo(int tiro, Quando quando, std::string_view evento,
                           std::string_view altrimenti) {
  return {tiro, {{{quando, evento}, {kSempre, altrimenti}}}};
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
       {kSempre, kGiornoVuoto}}}},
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
    {40, {{{Governo, "EVPOL5"}, {Ampol, "EVPOL6"}, {kSempre, "EVNOT2"}}}},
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

// A row left out would leave a value-initialised one at the end of the array, whose `tiro` of 0
// fails this check just as a swapped or repeated row does.
constexpr bool InOrdine() {
  for (int n = 0; n < kEstrazioni; ++n)
    if (kTabella[n].tiro != n + 1) return false;
  return true;
}
static_assert(InOrdine(), "the draw table holds rolls 1 to 58 in order");

}  // namespace

// Roll n sits at index n - 1, so the range is checked before the table is touched: 0 and 59 both
// give kNulla. With AMPOL set and GOVERNO not, roll 40 skips "EVPOL5" and returns "EVPOL6". The
// view returned points to a string literal and stays valid.
std::string_view Estrazione(const Eventi& eventi, int tiro) {
  if (tiro < 1 || tiro > kEstrazioni) return kNulla;
  for (const Uscita& uscita : kTabella[tiro - 1].uscite)
    if (uscita.quando.vale == nullptr || uscita.quando.vale(eventi)) return uscita.esito;
  // Reached only if a row filled all five slots with tests and every one failed. A shorter row
  // without a kSempre outcome would stop at an unused slot instead and return an empty code, so
  // every row must end in kSempre.
  return kNulla;
}

// Walks each row as the draw would, but gathers the words of the tests instead of running them.
// "EVNOT4" gives roll 14 with "not bolla < 10; bolla < 20", and "EVCOM4" gives rolls 18 and 19,
// both with "compinq < 50". An unknown code gives an empty list.
std::vector<Apertura> Aperture(std::string_view codice) {
  std::vector<Apertura> aperture;
  for (const Estratto& estratto : kTabella) {
    // Declared inside the loop so that each roll starts with no conditions.
    std::string quando;  // the tests of the outcomes before, each failing, then its own
    const auto aggiungi = [&quando](std::string_view test) {
      if (!quando.empty()) quando += "; ";
      quando += test;
    };
    for (const Uscita& uscita : estratto.uscite) {
      // An empty outcome marks the unused slots. It is tested before the comparison, so an empty
      // `codice` cannot match one.
      if (uscita.esito.empty()) break;
      if (uscita.esito == codice) {
        if (uscita.quando.vale) aggiungi(uscita.quando.come);
        // The text is still empty when the outcome is unconditional and comes first in its row.
        // The search of this row then ends, so a roll is listed once at most.
        aperture.push_back({estratto.tiro, quando});
        break;
      }
      // Nothing after an unconditional outcome can be drawn, and it has no words to negate.
      if (uscita.quando.vale == nullptr) break;
      // The "not" covers the whole test, even one joined by "and": "not AMPOL and GOVERNO" means
      // that the two do not hold together. The view is made a string first because the literal
      // cannot be joined to a view directly.
      aggiungi("not " + std::string(uscita.quando.come));
    }
  }
  return aperture;
}

}  // namespace risveglio
