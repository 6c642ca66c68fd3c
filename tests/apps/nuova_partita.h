// The title menu's new game through the console, up to the game scene after the intro: the
// start the console's game tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "apps/console/console.h"
#include "engine/scene.h"

namespace risveglio::console {

// `sesso` is the value the title screen's button passes; an English game switches the menu's
// language first.
inline void NuovaPartita(Console& c, std::string_view lingua, int sesso) {
  const auto fai = [&c](const std::string& comando) {
    EXPECT_FALSE(c.Execute(comando).starts_with("error")) << comando;
  };
  fai("store clear");
  fai("load 0");
  if (lingua == "ENG") fai("press InizioPartita.Lingua");
  fai("press InizioPartita.NuovoGioco");
  fai("press InizioPartita.AvanzamentoAMenu " + std::to_string(sesso));
  fai("press InizioPartita.NuovoGiocoFacile");
  for (int i = 0; i < 20 && c.partita().scene()->index() == 0; ++i) fai("frame 60");
  ASSERT_EQ(c.partita().scene()->index(), 1);
}

}  // namespace risveglio::console
