// The resolution tables as a whole: each code in one row only, every trait they name known, and
// every random window opened with the bounds that its outcome row uses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/tabella_tratti.h"
#include "events/catalogo.h"
#include "events/righe_di_prova.h"
#include "events/risoluzione.h"

namespace risveglio {
namespace {

// Hands visita to prova::Visita with the steps of all three choices of each choice row, then with
// the steps of each outcome, so one callback covers both kinds of tables.
template <class F>
void VisitaTutto(const F& visita) {
  for (TabellaScelte tabella : TabelleScelte())
    for (const RigaScelte& riga : tabella())
      for (const Sequenza* passi : {&riga.scelta1, &riga.scelta2, &riga.scelta3})
        prova::Visita(*passi, visita);
  for (TabellaEsiti tabella : TabelleEsiti())
    for (const RigaEsiti& riga : tabella())
      for (const Esito& esito : riga.esiti) prova::Visita(esito.passi, visita);
}

// The outcome bounds must split the rolls at least where the window's two bounds split its
// outcome texts, so that the effects always belong to the text shown.
void BoundsAgree(std::string_view contesto, int p1, int p2) {
  SCOPED_TRACE(std::string(contesto));
  const RigaEsiti* riga = CercaEsiti(contesto);
  // A failed ASSERT leaves only this helper, so the caller still goes on to its next context.
  ASSERT_NE(riga, nullptr) << "no outcomes";
  // The set keeps the bounds in rising order, so its last element is the highest roll the row
  // covers.
  std::set<int> limiti;
  for (const Esito& esito : riga->esiti) limiti.insert(esito.fino);
  EXPECT_EQ(*limiti.rbegin(), 99);
  // A threshold of 99 or more splits nothing, because the rolls end there. With p1 = 40 and p2 =
  // 99, only 40 must be among the outcome bounds; further bounds in the row are allowed.
  for (int soglia : {p1, p2}) {
    if (soglia < 99) {
      EXPECT_TRUE(limiti.count(soglia)) << "bound " << soglia;
    }
  }
  EXPECT_EQ(EsitoPerTiro(*riga, 1), 1);
}

TEST(Tabelle, EachCodeHasOneRowInAllTheTablesOfItsKind) {
  // Rows are counted straight from the tables, because a lookup returns a single row and would
  // hide a duplicate.
  std::map<std::string_view, int> scelte, esiti;
  for (TabellaScelte tabella : TabelleScelte())
    for (const RigaScelte& riga : tabella()) ++scelte[riga.codice];
  for (TabellaEsiti tabella : TabelleEsiti())
    for (const RigaEsiti& riga : tabella()) ++esiti[riga.codice];
  for (const auto& [codice, righe] : scelte) EXPECT_EQ(righe, 1) << codice;
  for (const auto& [codice, righe] : esiti) EXPECT_EQ(righe, 1) << codice;
  for (const auto& [codice, righe] : scelte) {
    ASSERT_NE(CercaScelte(codice), nullptr);
    EXPECT_EQ(CercaScelte(codice)->codice, codice);
  }
  // Lookups take the code exactly as written: lower case or a trailing space finds nothing.
  EXPECT_EQ(CercaScelte("evcom1"), nullptr);
  EXPECT_EQ(CercaEsiti("EVBAR1 "), nullptr);
}

TEST(Tabelle, OutcomesAreListedByRisingRollsUpTo99) {
  for (TabellaEsiti tabella : TabelleEsiti())
    for (const RigaEsiti& riga : tabella()) {
      ASSERT_FALSE(riga.esiti.empty()) << riga.codice;
      // Equal bounds fail too: after an outcome ending at 50, a second one ending at 50 would have
      // no roll left to it.
      for (std::size_t k = 1; k < riga.esiti.size(); ++k)
        EXPECT_LT(riga.esiti[k - 1].fino, riga.esiti[k].fino) << riga.codice;
      EXPECT_GE(riga.esiti.back().fino, 99) << riga.codice;
    }
}

TEST(Tabelle, EveryTraitTheTablesNameIsATraitOfTheGame) {
  VisitaTutto([](const Passo& passo) {
    if (const auto* p = std::get_if<GuadagnaTratto>(&passo)) {
      EXPECT_NE(CercaTratto(p->tratto), nullptr) << p->tratto;
    }
    if (const auto* p = std::get_if<PerdiTratto>(&passo)) {
      EXPECT_NE(CercaTratto(p->tratto), nullptr) << p->tratto;
    }
  });
}

TEST(Tabelle, RandomEventsOfTheCatalogueHaveOutcomesWithTheirBounds) {
  for (const VoceCatalogo& voce : Catalogo()) {
    if (voce.finestra != Finestra::Casuale) continue;
    // The outcomes of this entry stand in three variant rows, and each is held to the entry's one
    // pair of bounds.
    if (voce.codice == "EVPOL9") {
      for (const char* variante : {"EVPOL9_1", "EVPOL9_2", "EVPOL9_3"})
        BoundsAgree(variante, voce.p1, voce.p2);
    } else {
      BoundsAgree(voce.codice, voce.p1, voce.p2);
    }
  }
}

TEST(Tabelle, RandomFollowUpsHaveOutcomesWithTheirBounds) {
  VisitaTutto([](const Passo& passo) {
    if (const auto* p = std::get_if<SeguitoCasuale>(&passo)) BoundsAgree(p->contesto, p->p1, p->p2);
  });
}

}  // namespace
}  // namespace risveglio
