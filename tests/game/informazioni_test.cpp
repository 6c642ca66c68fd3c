// The info pop-up (a copy that shows the request that made it and goes after ten seconds) and
// the two-panel message window.
#include "core/informazioni.h"

#include <gtest/gtest.h>

#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

// Asks for pop-ups through CreaInformazioni and reads them back from the running scene after at
// least one frame, then calls the message window directly through its static instance.
// PopupVisibili lists the labels in the order of the requests, so the newest is at the back. SetUp
// loads the game first, since both Eventi and the window's instance come with its scene.
class Popup : public ::testing::Test {
 protected:
  void SetUp() override { ev = &g.Carica(); }
  prova::Partita g;
  Eventi* ev = nullptr;
};

TEST_F(Popup, RequestsOfOneFrameEachShowTheirOwnTextAndColour) {
  // Both requests come before the frame, while Eventi has a single Information and a single
  // Positivation. The first copy must therefore have kept its own text and kind.
  ev->CreaInformazioni("Primo", TipoPopup::Rosso);
  ev->CreaInformazioni("Secondo", TipoPopup::Giallo);
  g.Frames(1);
  const auto etichette = g.PopupVisibili();
  ASSERT_EQ(etichette.size(), 2u);
  EXPECT_EQ(etichette[0]->text(), "Primo");
  EXPECT_EQ(etichette[0]->color(), platform::colors::kRed);
  EXPECT_EQ(etichette[1]->text(), "Secondo");
  EXPECT_EQ(etichette[1]->color(), platform::colors::kYellow);
  const engine::AnimatorNode* animator =
      g.p().scene()->FindAnimator("Eventi.informazioni(Clone).animator");
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->lastTrigger(), "Scende");
  // Two requests were made, so a count of 1 shows that this animator was not triggered again for
  // the other copy.
  EXPECT_EQ(animator->triggerCount(), 1);
}

TEST_F(Popup, KindOneIsRedTwoYellowAndAnyOtherGreen) {
  const std::pair<int, platform::Color> casi[] = {
      {1, platform::colors::kRed},   {2, platform::colors::kYellow}, {3, platform::colors::kGreen},
      {0, platform::colors::kGreen}, {-1, platform::colors::kGreen}, {7, platform::colors::kGreen},
  };
  for (const auto& [tipo, colore] : casi) {
    // The cast lets through numbers such as 0, -1 and 7, which must fall to green.
    ev->CreaInformazioni("Messaggio " + std::to_string(tipo), TipoPopup(tipo));
    g.Frames(1);
    // Earlier pop-ups are still up, as the six cases take six frames and a copy lasts 600; hence
    // the look at the last label only.
    const auto etichette = g.PopupVisibili();
    ASSERT_FALSE(etichette.empty());
    EXPECT_EQ(etichette.back()->text(), "Messaggio " + std::to_string(tipo));
    EXPECT_EQ(etichette.back()->color(), colore) << "kind " << tipo;
    EXPECT_EQ(ev->Positivation, tipo);
    EXPECT_EQ(ev->Information, "Messaggio " + std::to_string(tipo));
  }
}

TEST_F(Popup, TheCopyGoesAfterTenSecondsOf60Ticks) {
  ev->CreaInformazioni("Dieci secondi", TipoPopup::Verde);
  // Ten seconds at 60 ticks are 600 frames: after 599 the copy must still be there, and the next
  // frame removes it.
  g.Frames(599);
  ASSERT_EQ(g.PopupVisibili().size(), 1u);
  // The id is taken while the node exists, because the change log is matched by id once the copy
  // is gone. Clearing the log then leaves only the last frame's changes to search.
  const int id = g.PopupVisibili().front()->id();
  g.p().scene()->changeLog().Clear();
  g.Frames(1);
  EXPECT_TRUE(g.PopupVisibili().empty());
  EXPECT_EQ(g.p().scene()->FindAnimator("Eventi.informazioni(Clone).animator"), nullptr);
  bool distrutta = false;
  for (const engine::Change& c : g.p().scene()->changeLog().changes())
    distrutta |= c.node == id && c.property == engine::Property::kDestroyed;
  EXPECT_TRUE(distrutta);
  g.Frames(10);  // the scene runs on without the copy's component
}

TEST_F(Popup, TheMessageWindowShowsThePanelOfItsSign) {
  FInestraInfo* finestra = FInestraInfo::instance;
  ASSERT_NE(finestra, nullptr);
  for (const bool positivo : {true, false}) {
    SCOPED_TRACE(positivo);
    // Both texts are emptied for each sign; otherwise the second pass would find "Bene" left in
    // the positive panel by the first.
    g.Nodo("FInestraInfo.pos").SetText("");
    g.Nodo("FInestraInfo.neg").SetText("");
    finestra->Informazioni("Bene", positivo);
    EXPECT_EQ(g.Nodo(positivo ? "FInestraInfo.pos" : "FInestraInfo.neg").text(), "Bene");
    EXPECT_EQ(g.Nodo(positivo ? "FInestraInfo.neg" : "FInestraInfo.pos").text(), "");
    // The second pass also has to switch off the panel that the first one showed.
    EXPECT_EQ(g.Nodo("FInestraInfo.posPanel").active(), positivo);
    EXPECT_EQ(g.Nodo("FInestraInfo.negPanel").active(), !positivo);
    EXPECT_EQ(g.p().scene()->FindAnimator("FInestraInfo.animator")->lastTrigger(), "Via");
  }
}

}  // namespace
}  // namespace risveglio
