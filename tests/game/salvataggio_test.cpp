// The saved game: Salvataggio writes every key in its order and type, and the game scene's
// start reads it back into the world state, the sliders, the trait slots and the badges.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "core/barra_alta.h"
#include "core/game_manager.h"
#include "core/partita_salvata.h"
#include "core/tabella_tratti.h"
#include "interfaccia/lingua_interfaccia.h"
#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using prova::Giorno;

// Keeps the order and type of every write.
class StoreRegistrato : public engine::MemoryStore {
 public:
  // Each setter notes the key with its type and then passes the value on, so the store still works
  // as a real one and can be read back.
  void SetInt(std::string_view key, int value) override {
    scritture.push_back(std::string(key) + ":int");
    MemoryStore::SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    scritture.push_back(std::string(key) + ":float");
    MemoryStore::SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    scritture.push_back(std::string(key) + ":string");
    MemoryStore::SetString(key, value);
  }
  // Saving is noted in the same list as the writes, so one comparison shows both that it happens
  // once and that it comes after the last key.
  void Save() override { scritture.push_back("Save"); }
  std::vector<std::string> scritture;
};

TEST(Salvataggio, WritesEveryKeyInItsOrderAndTypeThenSavesOnce) {
  // The store is declared before the game that uses it, so it is destroyed after it.
  StoreRegistrato store;
  PartitaLocale p(store, 1, Giorno(2026, 3, 1));
  p.Load(1);
  // Whatever the start and the load wrote is dropped, leaving only the writes of Salvataggio.
  store.scritture.clear();
  // GameManager::instance is usable only once the scene has been loaded.
  GameManager::instance->Salvataggio();
  EXPECT_THAT(
      store.scritture,
      ::testing::ElementsAre(
          "compinq:float", "comppol:float", "followers:float", "fazione:float", "sponsor:float",
          "bolla:float", "aria:float", "acqua:float", "terra:float", "denaro:float",
          "DataAttuale:string", "DataDecisione:string", "TRORA:int", "TRPRO:int", "TRANI:int",
          "TRINF:int", "TRSOP:int", "TRAMI:int", "TRCOM:int", "TRVEN:int", "TRMEM:int", "TRSPE:int",
          "TRBAN:int", "TRBEO:int", "TRINDAC:int", "TRINDAV:int", "TRVIT:int", "TRMAR:int",
          "TREST:int", "TRPOL:int", "AMINF:int", "AMPOL:int", "MOV:int", "IndustrieEnergia:float",
          "sesso:int", "capelli:int", "barba:int", "toxic:float", "CARPOL:float", "PRO:int",
          "CONTRO:int", "PROCESSO:int", "GOVERNO:int", "CORTEO:int", "mandato:int",
          "DettaglioGrafico:int", "GIORNO:int", "AUDIOSINO:int",
          // The journal, the random source and the record of the game, in the same save.
          "Diario:string", "DiarioStoria:string", "Casuale:string", "Registro:string", "Save"));
}

TEST(PartitaSalvata, EachKeyHasOneRowAndIsWrittenOrReadByIt) {
  std::set<std::string_view> chiavi;
  for (const ChiaveSalvata& riga : PartitaSalvata()) {
    // insert reports false in second when the key is already in the set, which is how a duplicate
    // row is found.
    EXPECT_TRUE(chiavi.insert(riga.chiave).second) << riga.chiave;
    // A row may go one way only, such as a key that is read but never written; a row with neither
    // function would do nothing.
    EXPECT_TRUE(riga.scrivi || riga.leggi) << riga.chiave;
  }
}

// A game on a store prepared before the scene loads.
class Caricamento : public ::testing::Test {
 protected:
  // Tests fill the store first and call this afterwards, because the saved values are read while
  // the scene starts. It may be called again in the same test to load from the changed store.
  Eventi& Carica() { return g.Carica(); }
  engine::Node& Nodo(std::string_view nome) { return g.Nodo(nome); }
  engine::MemoryStore& store() { return g.store(); }
  // Slots are numbered from 1 to 13. Hidden ones are skipped but the number is kept in the text,
  // so a gap between shown slots would be seen.
  std::vector<std::string> SlotMostrati() {
    std::vector<std::string> immagini;
    for (int n = 1; n <= 13; ++n)
      if (const auto& slot = Nodo("GameManager.tratto" + std::to_string(n)); slot.active())
        immagini.push_back(std::to_string(n) + ":" + slot.picture());
    return immagini;
  }
  // The fixed day matters: without a saved date the game starts on 1 March 2026, and the dates
  // expected below follow from it.
  prova::Partita g{Giorno(2026, 3, 1)};
};

TEST_F(Caricamento, ANewGameStartsFromTheStartValues) {
  // Language and difficulty are read by the load, but Salvataggio does not write them, so the test
  // has to put them in the store itself.
  store().SetString("LINGUA", "ENG");
  store().SetInt("sesso", 15);
  store().SetInt("Difficolta", 2);
  Eventi& ev = Carica();
  // The sliders and the world state are separate copies of the same values, so both are checked:
  // 20 on each slider and a sum of 60 in the state.
  for (const char* salute : {"aria", "acqua", "terra"})
    EXPECT_EQ(Nodo(std::string("GameManager.") + salute).value(), 20) << salute;
  EXPECT_EQ(ev.aria + ev.acqua + ev.terra, 60);
  EXPECT_EQ(ev.denaro, 2000);
  EXPECT_EQ(Nodo("GameManager.denaro").text(), "2000");
  EXPECT_EQ(ev.industrieEnergia, 30);
  EXPECT_EQ(Nodo("GameManager.industrialeEnergetico").value(), 30);
  EXPECT_EQ(ev.Toxic, 0);
  EXPECT_EQ(ev.GiornoDiGioco, 0);
  EXPECT_EQ(ev.carriera_politica, 0);
  EXPECT_EQ(ev.Difficult, 2);
  EXPECT_EQ(ev.lingua, "ENG");
  EXPECT_EQ(LinguaInterfaccia::instance->language, "ENG");
  EXPECT_THAT(SlotMostrati(), ::testing::IsEmpty());
  EXPECT_EQ(GameManager::instance->ListaPos.size(), 13u);
  // A new game may take its first decision at once; the label is in the game's language.
  EXPECT_EQ(ev.DataSettimanaProssima, "2026-03-01");
  EXPECT_EQ(Nodo("GameManager.prossimadecisione").text(), "Next decision after 01/03/2026");
  EXPECT_EQ(ev.annoincorso, "2026");
  EXPECT_EQ(ev.annopassato, "2026");
}

// On the party road a new game could never reach the politician trait (the invitation needs
// the ambition, which needs the trait); a new game earns it by competence instead.
TEST_F(Caricamento, ANewGameEarnsThePoliticianTraitByCompetence) {
  Eventi& ev = Carica();
  ev.comppol = 50;
  // Counted from 0, the event block is due on frame 601, and that is the block that grants the
  // trait.
  g.Frames(601);
  EXPECT_EQ(ev.TRPOL, 1);
  EXPECT_THAT(SlotMostrati(), ::testing::ElementsAre("1:TRPOL"));
}

// Slots fill without gaps in the order of the load and not in the order of saving: TRINF is stored
// before TRORA, yet TRORA takes slot 1.
TEST_F(Caricamento, HeldTraitsFillTheSlotsInTheLoadOrder) {
  struct Caso {
    std::vector<std::pair<std::string, int>> salvati;
    std::vector<std::string> slot;
  };
  const Caso casi[] = {
      {{{"TRVIT", 1}}, {"1:TRAMICO"}},
      {{{"TRINF", 1}, {"TRORA", 3}}, {"1:TRORAT", "2:TRINFLUE"}},
      {{{"TRPOL", 1}, {"TRFOT", 2}, {"TRBEO", 0}, {"TRCOM", -1}, {"TRSPE", 1}},
       {"1:TRBEONE", "2:TRSPENDAC", "3:TRPOL"}},
  };
  for (const Caso& caso : casi) {
    store().DeleteAll();
    // Each code listed must be one that CercaTratto knows, since the check below follows its
    // result without a test for null.
    for (const auto& [codice, livello] : caso.salvati) store().SetInt(codice, livello);
    Eventi& ev = Carica();
    EXPECT_EQ(SlotMostrati(), caso.slot);
    // A counter below 0, which no rule reaches, counts as absent.
    for (const auto& [codice, livello] : caso.salvati)
      EXPECT_EQ(ev.*CercaTratto(codice)->contatore, std::max(livello, 0)) << codice;
  }
  // These hold the slot numbers of the last case loaded, where TRSPE ended up in slot 2 and TRPOL
  // in slot 3.
  EXPECT_EQ(GameManager::instance->politicante, 3);
  EXPECT_EQ(GameManager::instance->spendaccione, 2);
}

// Only the numbers are stored, so the load has to rebuild the bool flags, the mirrors and the
// badges from them. A key that is missing gives a flag that is off.
TEST_F(Caricamento, FlagsComeBackFromTheirMirrorsWithTheirBadges) {
  store().SetFloat("CARPOL", 0);
  store().SetInt("MOV", 1);
  store().SetInt("PRO", 1);
  store().SetInt("CONTRO", 0);
  store().SetInt("CORTEO", 1);
  Eventi& ev = Carica();
  EXPECT_EQ(ev.carriera_politica, 0);
  EXPECT_TRUE(ev.MOV);
  EXPECT_TRUE(ev.PRO);
  EXPECT_EQ(ev.ProInt, 1);
  EXPECT_TRUE(ev.CORTEO);
  EXPECT_FALSE(ev.CONTRO);
  EXPECT_FALSE(ev.GOVERNO);
  EXPECT_FALSE(ev.AMINF || ev.AMPOL);
  EXPECT_TRUE(Nodo("GameManager.Movimento").active());
  EXPECT_FALSE(Nodo("GameManager.Governo").active());
  // Neither ambition has been taken, so the button must still accept a choice.
  EXPECT_TRUE(Nodo("Eventi.Ambizione").interactable());

  // The second load uses the same store with a single key changed, and the result is read from the
  // reference it returns.
  store().SetFloat("CARPOL", 1);
  EXPECT_EQ(Carica().carriera_politica, 1);
}

TEST_F(Caricamento, AnAmbitionTakenShowsOnTheAmbitionButton) {
  struct Caso {
    int aminf, ampol, governo;
    std::string lingua, immagine, testo;
  };
  // The term of office shows only with the political ambition and the government together, in the
  // language of the game. If both ambitions are stored, the political one wins, and the influencer
  // shows no term even in government.
  const Caso casi[] = {
      {0, 1, 1, "ITA", "AMBPOLITICO", "Mandato: 2"},
      {0, 1, 1, "ENG", "AMBPOLITICO", "Term of office: 2"},
      {0, 1, 0, "ITA", "AMBPOLITICO", ""},
      {1, 0, 1, "ITA", "AMBINFLUENCER", ""},
      {1, 1, 0, "ITA", "AMBPOLITICO", ""},
  };
  for (const Caso& caso : casi) {
    store().DeleteAll();
    store().SetInt("AMINF", caso.aminf);
    store().SetInt("AMPOL", caso.ampol);
    store().SetInt("GOVERNO", caso.governo);
    store().SetInt("mandato", 2);
    store().SetString("LINGUA", caso.lingua);
    Eventi& ev = Carica();
    const engine::Node& ambizione = Nodo("Eventi.Ambizione");
    EXPECT_EQ(ambizione.picture(), caso.immagine);
    EXPECT_EQ(ambizione.text(), caso.testo) << caso.lingua;
    // An ambition already taken locks the button, whichever it is.
    EXPECT_FALSE(ambizione.interactable());
    // The badge follows the government alone and does not depend on the ambition.
    EXPECT_EQ(Nodo("GameManager.Governo").active(), caso.governo == 1);
    EXPECT_EQ(ev.mandato, 2);
  }
}

TEST_F(Caricamento, AKeyOfTheWrongTypeCountsAsAbsent) {
  store().SetString("aria", "molta");
  store().SetString("compinq", "tanta");
  // Types are not converted: the int 5 under a float key is ignored, and the money starts at 2000.
  // In the same way the text "1" does not count as a level for TRORA.
  store().SetInt("denaro", 5);
  store().SetString("TRORA", "1");
  store().SetFloat("GOVERNO", 1);
  store().SetInt("LINGUA", 1);
  // Here the type is right but the text is no date, so the game falls back to the current day.
  store().SetString("DataDecisione", "domani");
  Eventi& ev = Carica();
  EXPECT_EQ(ev.aria, 20);
  EXPECT_EQ(ev.compinq, 0);
  EXPECT_EQ(ev.denaro, 2000);
  EXPECT_EQ(ev.TRORA, 0);
  EXPECT_FALSE(ev.GOVERNO);
  EXPECT_EQ(ev.lingua, "ITA");
  EXPECT_EQ(ev.DataSettimanaProssima, "2026-03-01");
  EXPECT_THAT(SlotMostrati(), ::testing::IsEmpty());
}

// A number outside what its field can hold, or that no rule reaches, counts as absent, and so
// does a language the texts lack; a statistic the bounds will bring back loads as it is.
TEST_F(Caricamento, AValueTheGameCannotHoldCountsAsAbsent) {
  // Adding a day to the largest int is signed overflow, which is undefined in C++, so the value
  // has to be refused at the load.
  store().SetInt("GIORNO", 2147483647);  // one day from overflowing
  store().SetFloat("toxic", 1000);
  store().SetInt("TRINF", -1);
  // Flags are stored as 0 or 1; another number does not count as set.
  store().SetInt("PRO", 7);
  // NaN compares false with both ends of a range, so a test for "too small or too large" would let
  // it through.
  store().SetFloat("CARPOL", std::numeric_limits<float>::quiet_NaN());
  store().SetFloat("followers", std::numeric_limits<float>::infinity());
  store().SetFloat("aria", 105);
  store().SetString("DataDecisione", "2099-01-01");  // later than a decision ever sets it
  store().SetInt("DettaglioGrafico", 7);
  store().SetString("LINGUA", "XYZ");
  Eventi& ev = Carica();
  EXPECT_EQ(ev.GiornoDiGioco, 0);
  EXPECT_EQ(ev.Toxic, 0);
  EXPECT_EQ(ev.TRINF, 0);
  EXPECT_FALSE(ev.PRO);
  EXPECT_EQ(ev.carriera_politica, 0);
  EXPECT_EQ(ev.followers, 0);
  EXPECT_EQ(ev.aria, 105);
  EXPECT_EQ(ev.DataSettimanaProssima, "2026-03-01");
  EXPECT_EQ(Nodo("Cittadine.dettaglio").value(), 2);
  EXPECT_EQ(ev.lingua, "ITA");
  // Days pass on frames 101, 201 and so on up to 601, which makes 6. The event block comes on that
  // last frame too, and its bounds bring aria from 105 down to 100.
  g.Frames(601);
  EXPECT_EQ(ev.aria, 100);
  EXPECT_EQ(ev.GiornoDiGioco, 6);

  store().DeleteAll();
  // 8 March is seven days after the start and is accepted, unlike the date in 2099.
  store().SetString("DataDecisione", "2026-03-08");  // a decision taken today
  EXPECT_EQ(Carica().DataSettimanaProssima, "2026-03-08");
}

// Each value is set to something a new game would not have, as far as possible, so a key that is
// lost or swapped with another shows up in the comparison.
TEST_F(Caricamento, WhatIsSavedComesBack) {
  Eventi& ev = Carica();
  float valore = 1.25f;
  for (float* statistica :
       {&ev.compinq, &ev.comppol, &ev.followers, &ev.fazione, &ev.sponsor, &ev.bolla, &ev.aria,
        &ev.acqua, &ev.terra, &ev.denaro, &ev.industrieEnergia, &ev.Toxic})
    *statistica = valore += 3;
  ev.carriera_politica = 0;
  int livello = 1;
  // Each trait gets a level of its own, which would reveal two counters saved under each other's
  // key.
  for (const Tratto& tratto : kTratti) ev.*tratto.contatore = livello++;
  ev.TRFOT = 0;  // read, but written by nobody
  // Only the mirrors are set here, not the flags. The flags checked after the load can therefore
  // only come from the saved mirrors.
  for (int* specchio : {&ev.aminf, &ev.ampol, &ev.mov, &ev.ProInt, &ev.ControInt, &ev.ProcessoInt,
                        &ev.GovernoInt, &ev.CorteoInt})
    *specchio = 1;
  ev.mandato = 3;
  ev.GiornoDiGioco = 77;
  ev.DataSettimanaProssima = "2026-04-09";
  BarraAltaScript::instance->dataAttuale = Giorno(2027, 1, 5);
  // A copy is needed, because the next load fills the world state again and ev could no longer
  // serve as the expected side.
  const Eventi salvato = ev;
  GameManager::instance->Salvataggio();

  const Eventi& letto = Carica();
  for (auto campo :
       {&Eventi::compinq, &Eventi::comppol, &Eventi::followers, &Eventi::fazione, &Eventi::sponsor,
        &Eventi::bolla, &Eventi::aria, &Eventi::acqua, &Eventi::terra, &Eventi::denaro,
        &Eventi::industrieEnergia, &Eventi::Toxic, &Eventi::carriera_politica})
    EXPECT_EQ(letto.*campo, salvato.*campo);
  for (const Tratto& tratto : kTratti)
    EXPECT_EQ(letto.*tratto.contatore, salvato.*tratto.contatore) << tratto.codice;
  // Mirrors, terms and days are compared as numbers, and the flags rebuilt from the mirrors are
  // checked separately below.
  for (auto campo : {&Eventi::aminf, &Eventi::ampol, &Eventi::mov, &Eventi::ProInt,
                     &Eventi::ControInt, &Eventi::ProcessoInt, &Eventi::GovernoInt,
                     &Eventi::CorteoInt, &Eventi::mandato, &Eventi::GiornoDiGioco})
    EXPECT_EQ(letto.*campo, salvato.*campo);
  for (auto bandiera : {&Eventi::AMINF, &Eventi::AMPOL, &Eventi::MOV, &Eventi::PRO, &Eventi::CONTRO,
                        &Eventi::PROCESSO, &Eventi::GOVERNO, &Eventi::CORTEO})
    EXPECT_TRUE(letto.*bandiera);
  // bollaprima has no key of its own and starts equal to the loaded bolla. The first event block
  // after a load thus sees an unchanged sphere and leaves the industry alone.
  EXPECT_EQ(letto.bollaprima, salvato.bolla);
  // 9 April 2026 lies before the saved current day, 5 January 2027, so it is not too far ahead to
  // be accepted.
  EXPECT_EQ(letto.DataSettimanaProssima, "2026-04-09");
  EXPECT_EQ(Nodo("GameManager.prossimadecisione").text(), "Prossima decisione dopo il 09/04/2026");
  EXPECT_EQ(BarraAltaScript::instance->dataAttuale, Giorno(2027, 1, 5));
  EXPECT_EQ(letto.annoincorso, "2027");
  EXPECT_EQ(Nodo("GameManager.bolla").value(), salvato.bolla);
  EXPECT_EQ(Nodo("GameManager.fazioni").value(), salvato.fazione);
  // The TRAMI key carries the TRVIT counter. That counter was set above 0, so a missing key, read
  // as 0, would fail here.
  EXPECT_EQ(store().GetInt("TRAMI", 0), salvato.TRVIT);
}

}  // namespace
}  // namespace risveglio
