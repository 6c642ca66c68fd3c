// The trait slots of the character panel: the lowest free slot, freeing a slot, the full panel,
// and the two badges.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/tabella_tratti.h"
#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Tratti : public ::testing::Test {
 protected:
  void SetUp() override {
    g.Carica();
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
  }
  engine::Node& Slot(int n) { return g.Nodo("GameManager.tratto" + std::to_string(n)); }
  // What the thirteen slots show: the picture of each one shown, "" for a hidden one.
  std::vector<std::string> Pannello() {
    std::vector<std::string> immagini;
    for (int n = 1; n <= 13; ++n) immagini.push_back(Slot(n).active() ? Slot(n).picture() : "");
    return immagini;
  }
  std::vector<std::string> Primi(int quanti) {
    std::vector<std::string> immagini = Pannello();
    immagini.resize(std::size_t(quanti));
    return immagini;
  }

  prova::Partita g;
  GameManager* gm = nullptr;
};

TEST_F(Tratti, AFreedSlotIsTheNextToBeTaken) {
  gm->TrattoAcquisito("TRORA");
  gm->TrattoAcquisito("TRINF");
  gm->TrattoAcquisito("TRSOP");
  EXPECT_THAT(Primi(4), ElementsAre("TRORAT", "TRINFLUE", "TRSOPRAV", ""));
  EXPECT_EQ(gm->influencer, 2);

  gm->TogliTratto("TRINF");
  EXPECT_THAT(Primi(4), ElementsAre("TRORAT", "", "TRSOPRAV", ""));
  EXPECT_EQ(gm->ListaPos.front(), 2);
  EXPECT_EQ(gm->influencer, 2);  // the record keeps its value

  gm->TrattoAcquisito("TRMAR");
  EXPECT_THAT(Primi(4), ElementsAre("TRORAT", "TRMARC", "TRSOPRAV", ""));
  EXPECT_EQ(gm->marchiato, 2);
}

TEST_F(Tratti, RemovingATraitThatNoLongerShowsChangesNothing) {
  gm->TrattoAcquisito("TRORA");
  gm->TrattoAcquisito("TRINF");
  gm->TogliTratto("TRINF");
  const std::vector<int> liberi = gm->ListaPos;
  gm->TogliTratto("TRINF");  // its slot is already free
  EXPECT_EQ(gm->ListaPos, liberi);

  gm->TrattoAcquisito("TRMAR");  // slot 2 again, now the marked trait's
  gm->TogliTratto("TRINF");
  EXPECT_THAT(Primi(2), ElementsAre("TRORAT", "TRMARC"));
  gm->TrattoAcquisito("TRSOP");
  EXPECT_THAT(Primi(3), ElementsAre("TRORAT", "TRMARC", "TRSOPRAV"));

  gm->TogliTratto("TRVIT");  // never shown: its record is 0
  gm->TogliTratto("TRFOT");  // no slot record at all
  gm->TogliTratto("TRNONE");
  EXPECT_THAT(Primi(4), ElementsAre("TRORAT", "TRMARC", "TRSOPRAV", ""));
}

TEST_F(Tratti, AFullPanelShowsNoMoreUntilASlotIsFreed) {
  for (const Tratto& tratto : kTratti)
    if (tratto.slot) gm->TrattoAcquisito(tratto.codice);
  EXPECT_THAT(gm->ListaPos, IsEmpty());
  EXPECT_EQ(Slot(13).picture(), "TRPOL");
  EXPECT_EQ(gm->politicante, 13);

  gm->TrattoAcquisito("TRFOT");
  EXPECT_EQ(Slot(13).picture(), "TRPOL");

  gm->TogliTratto("TRPOL");
  EXPECT_FALSE(Slot(13).active());
  EXPECT_THAT(gm->ListaPos, ElementsAre(13));

  // A code without an image of its own shows the bibber's and keeps no record.
  gm->TrattoAcquisito("TRFOT");
  EXPECT_TRUE(Slot(13).active());
  EXPECT_EQ(Slot(13).picture(), "TRBEONE");
  EXPECT_THAT(gm->ListaPos, IsEmpty());
}

TEST_F(Tratti, ACodeOutsideTheTableTakesASlotWithTheBibbersImage) {
  gm->TrattoAcquisito("trora");
  EXPECT_THAT(Primi(2), ElementsAre("TRBEONE", ""));
  EXPECT_EQ(gm->oratore, 0);
}

TEST_F(Tratti, TheBadgesAnswerOnlyToTheirExactNames) {
  gm->EventoRappresentato("movimento");
  gm->EventoRappresentato("Governo");
  EXPECT_FALSE(g.Nodo("GameManager.Movimento").active());
  EXPECT_FALSE(g.Nodo("GameManager.Governo").active());
  gm->EventoRappresentato("MOVIMENTO");
  EXPECT_TRUE(g.Nodo("GameManager.Movimento").active());
  EXPECT_FALSE(g.Nodo("GameManager.Governo").active());
  gm->EventoRappresentato("GOVERNO");
  EXPECT_TRUE(g.Nodo("GameManager.Governo").active());
}

}  // namespace
}  // namespace risveglio
