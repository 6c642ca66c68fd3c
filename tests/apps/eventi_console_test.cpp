// A game played on the console: every sixth day the clock draws from its table, the event drawn
// opens, pressing the first button (and "OK") resolves it and the clock runs again; the same
// seed plays the same game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/console/console.h"
#include "core/estrazione.h"
#include "core/eventi.h"

namespace risveglio {
namespace {

bool Visibile(console::Console& c, std::string_view finestra) {
  return c.Execute("widget " + std::string(finestra)).find("\"active\":true") != std::string::npos;
}

// Plays 6,000 frames, forcing the draw rolls in a fixed order and answering every window;
// returns what it saw: each draw with the code it opened, then the final world state.
std::vector<std::string> Gioca(std::uint64_t seed, int* aperti) {
  console::Console c;
  EXPECT_EQ(c.Execute("seed " + std::to_string(seed)), "ok");
  EXPECT_EQ(c.Execute("load 1"), "ok");
  Eventi& ev = *Eventi::instance;
  std::vector<std::string> visto;
  int estrazione = 0;
  for (int frame = 0; frame < 6000; ++frame) {
    std::string_view atteso;
    if (ev.ore == 600 && !ev.Pausa && !ev.GameOver) {
      // An empty day, a night out, nothing, a question, news, a random event, ...
      constexpr int kTiri[] = {13, 8, 26, 24, 14, 2, 47, 35, 58, 1};
      const int tiro = kTiri[estrazione++ % std::size(kTiri)];
      EXPECT_EQ(c.Execute("roll " + std::to_string(tiro)), "ok");
      atteso = Estrazione(ev, tiro);
      c.Execute("log");
      c.Execute("popups");
    }
    EXPECT_EQ(c.Execute("frame"), "ok");
    if (atteso.empty()) continue;

    SCOPED_TRACE("frame " + std::to_string(frame) + ", " + std::string(atteso));
    const std::string log = c.Execute("log"), popups = c.Execute("popups");
    visto.push_back(std::string(atteso) + " " + c.Execute("get EventoAttivo"));
    if (atteso == kNulla) {
      EXPECT_EQ(log, "[]");
      continue;
    }
    if (atteso == kGiornoVuoto) {
      EXPECT_EQ(log, "[]");
      EXPECT_THAT(popups, ::testing::StartsWith("[{\"kind\":2,"));
      EXPECT_EQ(c.Execute("get Pausa"), "false");
      continue;
    }
    ++*aperti;
    EXPECT_THAT(log, ::testing::StartsWith("[\"" + std::string(atteso) + "\""));
    EXPECT_EQ(c.Execute("get Pausa"), "true");
    EXPECT_TRUE(Visibile(c, "Eventi.Evento") || Visibile(c, "Eventi.EventoSingolo"));
    // Follow-ups may open after the first answer: answer them too.
    for (int risposte = 0; risposte < 10; ++risposte) {
      if (Visibile(c, "Eventi.Evento"))
        EXPECT_EQ(c.Execute("press Scelta1"), "ok");
      else if (Visibile(c, "Eventi.EventoSingolo"))
        EXPECT_EQ(c.Execute("press SceltaSola"), "ok");
      else
        break;
    }
    EXPECT_FALSE(Visibile(c, "Eventi.Evento"));
    EXPECT_FALSE(Visibile(c, "Eventi.EventoSingolo"));
    EXPECT_EQ(c.Execute("get Pausa"), "false");
  }
  for (const char* campo :
       {"GiornoDiGioco", "aria", "acqua", "terra", "compinq", "comppol", "followers", "bolla",
        "fazione", "sponsor", "denaro", "TRCOM", "amico", "EventoAttivo"})
    visto.push_back(std::string(campo) + " " + c.Execute(std::string("get ") + campo));
  return visto;
}

TEST(EventiConsole, TheDrawOpensItsEventsAndEachAnswerRestartsTheClock) {
  int aperti = 0, ancora = 0;
  const std::vector<std::string> partita = Gioca(5, &aperti);
  EXPECT_GE(aperti, 5);
  EXPECT_EQ(Gioca(5, &ancora), partita);
}

}  // namespace
}  // namespace risveglio
