#include <gtest/gtest.h>

#include "game/partita_locale.h"
#include "game/scene.h"

namespace risveglio {
namespace {

struct Schermo {
  float aspetto, fattore;  // the orthographic size over the scene's
};

// Both scenes keep the width they were laid out for at aspect 0.6, from the frame after the
// screen changed.
TEST(CameraTest, TheVisibleWidthStaysTheSameOnEveryScreen) {
  const Schermo schermi[] = {{0.6f, 1}, {0.5f, 1.2f}, {0.75f, 0.8f}, {0.45f, 4.0f / 3}};
  for (const auto& [scena, nome] :
       {std::pair{kScenaGioco, "CameraGioco"}, std::pair{kScenaTitolo, "CameraMenu"}}) {
    for (const Schermo& schermo : schermi) {
      SCOPED_TRACE(std::string(nome) + " at " + std::to_string(schermo.aspetto));
      PartitaLocale p;
      p.Load(scena);
      engine::CameraNode& camera = *p.scene()->FindCamera(nome);
      const float dellaScena = camera.orthographicSize();
      camera.SetAspect(schermo.aspetto);
      EXPECT_EQ(camera.orthographicSize(), dellaScena);
      p.Frames(1);
      EXPECT_NEAR(camera.orthographicSize(), dellaScena * schermo.fattore, 1e-5f);
    }
  }
}

// A screen with no width yet would make the size infinite: the last size stays.
TEST(CameraTest, AScreenWithNoWidthKeepsTheLastSize) {
  PartitaLocale p;
  p.Load(kScenaGioco);
  engine::CameraNode& camera = *p.scene()->FindCamera("CameraGioco");
  camera.SetAspect(0.5f);
  p.Frames(1);
  const float prima = camera.orthographicSize();
  camera.SetAspect(0);
  p.Frames(1);
  EXPECT_EQ(camera.orthographicSize(), prima);
}

}  // namespace
}  // namespace risveglio
