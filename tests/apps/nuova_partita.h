// What the console's game tests share: the title menu's new game up to the game scene after the
// intro, and an event block's draw forced to open one event.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "apps/console/console.h"
#include "core/estrazione.h"
#include "core/eventi.h"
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

// Runs the clock to the next event block and forces its draw to open `codice`; `tiri` are the
// forced rolls that follow, for its opening (" 3 1").
inline void Apri(Console& c, std::string_view codice, std::string_view tiri = "") {
  Eventi& ev = *Eventi::instance;
  for (int i = 0; i < 700 && ev.ore != 600; ++i) c.Execute("frame");
  ASSERT_EQ(ev.ore, 600);
  int tiro = 1;
  while (tiro <= kEstrazioni && Estrazione(ev, tiro) != codice) ++tiro;
  ASSERT_LE(tiro, kEstrazioni) << codice;
  EXPECT_EQ(c.Execute("roll " + std::to_string(tiro) + std::string(tiri)), "ok") << codice;
  c.Execute("frame");
}

}  // namespace risveglio::console
