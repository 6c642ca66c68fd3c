// The journal's own bookkeeping: what a press changed until the clock runs again, entries
// bounded with the older ones counted, the turning points of the whole game, achievements once
// a game, and a saved form that reads back whole or not at all.
#include "journal/diario.h"

#include <gtest/gtest.h>

#include <string>

#include "core/eventi.h"

namespace risveglio {
namespace {

const Effetto* Di(const Voce& voce, std::string_view campo) {
  for (const Effetto& effetto : voce.effetti)
    if (kCampiDiario[effetto.campo].nome == campo) return &effetto;
  return nullptr;
}

TEST(Diario, AnAnswerCountsItsFollowUpsUntilTheClockRunsAgain) {
  Eventi ev;
  Diario diario;
  ev.Pausa = true;
  ev.EventoAttivo = "EVRAND1";
  diario.Aperto(ev, "EVRAND1");
  ev.followers += 300;  // the drawn outcome
  diario.Risposta(ev, 2);
  ev.denaro -= 50;
  diario.Seguito("EVRAND1SC2", "EVRAND1_SC2");
  diario.Assesta(ev);  // still paused: nothing is closed
  EXPECT_TRUE(diario.InAttesa());
  ev.aria += 0.5f;
  ev.TRORA = 1;
  ev.Pausa = false;
  diario.Assesta(ev);
  EXPECT_FALSE(diario.InAttesa());
  ev.aria += 10;  // the clock's own doing, after

  ASSERT_EQ(diario.voci().size(), 2u);
  const Voce& evento = diario.voci()[0];
  EXPECT_EQ(evento.genere, Genere::Evento);
  ASSERT_EQ(evento.effetti.size(), 1u);
  EXPECT_EQ(Di(evento, "followers")->variazione, 300);
  const Voce& risposta = diario.voci()[1];
  EXPECT_EQ(risposta.codice, "EVRAND1");
  EXPECT_EQ(risposta.scelta, 2);
  EXPECT_EQ(risposta.seguito, "EVRAND1SC2");
  ASSERT_EQ(risposta.effetti.size(), 3u);
  EXPECT_EQ(Di(risposta, "denaro")->variazione, -50);
  EXPECT_EQ(Di(risposta, "aria")->variazione, 0.5);
  EXPECT_EQ(Di(risposta, "TRORA")->variazione, 1);
  EXPECT_EQ(risposta.testi, "EVRAND1");

  // The follow-up's own answer reads its texts under the follow-up's key.
  ev.EventoAttivo = "EVRAND1SC2";
  diario.Risposta(ev, 3);
  EXPECT_EQ(diario.voci().back().testi, "EVRAND1_SC2");
}

// While the player's pause holds the clock, an ambition refused and one taken, then videos:
// each entry is what its own cause changed, and only what the player did can be a turning point.
TEST(Diario, EachChangeIsCreditedToItsOwnCause) {
  Eventi ev;
  Diario diario;
  ev.Pausa = true;
  ev.GiornoDiGioco = 18;
  diario.Decisione(ev, "AMPOL");
  diario.Rifiutata(ev);
  diario.Decisione(ev, "AMINF");
  ev.AMINF = true;
  diario.Video(ev, "followers");
  ev.followers += 500;
  diario.Video(ev, "soldi");
  ev.denaro += 2000;
  diario.Assesta(ev);  // the next frame measures the video, though the clock is paused
  EXPECT_FALSE(diario.InAttesa());

  ASSERT_EQ(diario.voci().size(), 4u);
  const Voce& rifiutata = diario.voci()[0];
  EXPECT_EQ(rifiutata.codice, "AMPOL");
  EXPECT_EQ(rifiutata.scelta, 1);
  EXPECT_TRUE(rifiutata.effetti.empty());
  const Voce& presa = diario.voci()[1];
  EXPECT_EQ(presa.scelta, 0);
  ASSERT_EQ(presa.effetti.size(), 1u);
  EXPECT_EQ(Di(presa, "AMINF")->variazione, 1);
  const Voce& follower = diario.voci()[2];
  EXPECT_EQ(follower.genere, Genere::Video);
  ASSERT_EQ(follower.effetti.size(), 1u);
  EXPECT_EQ(Di(follower, "followers")->variazione, 500);
  EXPECT_EQ(Di(diario.voci()[3], "denaro")->variazione, 2000);
  EXPECT_TRUE(diario.svolte().empty());  // a flag weighs nothing; videos are no turning point
}

// The bounds check's clamp is an entry of its own, and not part of the answer under way.
TEST(Diario, TheBoundsCheckIsItsOwnEntry) {
  Eventi ev;
  Diario diario;
  ev.Pausa = true;
  ev.followers = 9800;
  ev.EventoAttivo = "EVSOC7";
  diario.Risposta(ev, 2);
  ev.followers += 400;
  diario.PrimaDeiLimiti(ev);
  ev.LimiteInt();
  diario.DopoILimiti(ev);
  diario.PrimaDeiLimiti(ev);
  ev.LimiteInt();  // nothing to bring back: no entry
  diario.DopoILimiti(ev);
  ev.Pausa = false;
  diario.Assesta(ev);

  ASSERT_EQ(diario.voci().size(), 2u);
  EXPECT_EQ(Di(diario.voci()[0], "followers")->variazione, 400);
  EXPECT_EQ(diario.voci()[1].genere, Genere::Limiti);
  EXPECT_EQ(Di(diario.voci()[1], "followers")->variazione, -200);
  ASSERT_EQ(diario.svolte().size(), 1u);
  EXPECT_EQ(diario.svolte().front().genere, Genere::Risposta);
}

TEST(Diario, KeepsTheLastEntriesTheTurningPointsAndEachAchievementOnce) {
  Eventi ev;
  Diario diario;
  for (int n = 0; n < 400; ++n) {
    ev.GiornoDiGioco = n;
    ev.EventoAttivo = "EVSOC" + std::to_string(n);
    diario.Risposta(ev, 1);
    ev.terra += float(n % 50);  // the biggest moves: n = 49, 99, ...
    diario.Assesta(ev);
  }
  diario.Traguardo(3);
  diario.Traguardo(3);
  diario.Traguardo(std::size(kAchievements));
  EXPECT_EQ(diario.numero(), 401);
  ASSERT_EQ(diario.voci().size(), Diario::kVoci);
  EXPECT_EQ(diario.voci().front().codice, "EVSOC101");
  EXPECT_EQ(diario.riassunto()[std::size_t(Genere::Risposta)], 101);
  EXPECT_EQ(diario.voci().back().codice, kAchievements[3].chiave);
  EXPECT_TRUE(diario.traguardi()[3]);

  ASSERT_EQ(diario.svolte().size(), Diario::kSvolte);
  for (const Voce& svolta : diario.svolte()) EXPECT_EQ(Di(svolta, "terra")->variazione, 49);
  EXPECT_EQ(diario.svolte().front().codice, "EVSOC49");  // the first of equals stays first

  // The saved form reads back as the same journal.
  std::string testo, riscritto;
  diario.Scrivi(testo);
  Diario letto;
  ASSERT_TRUE(letto.Leggi(testo));
  letto.Scrivi(riscritto);
  EXPECT_EQ(riscritto, testo);
  EXPECT_EQ(letto.voci(), diario.voci());
  EXPECT_EQ(letto.svolte(), diario.svolte());
  EXPECT_EQ(letto.traguardi(), diario.traguardi());
  EXPECT_EQ(letto.numero(), diario.numero());
}

TEST(Diario, ASavedFormOutOfPlaceAnywhereReadsAsAnEmptyJournal) {
  Eventi ev;
  Diario diario;
  ev.EventoAttivo = "EVBAR2";
  diario.Risposta(ev, 1);
  ev.followers -= 200;
  diario.Assesta(ev);
  std::string testo;
  diario.Scrivi(testo);
  ASSERT_TRUE(Diario().Leggi(testo));
  const std::string corpo = testo.substr(0, testo.rfind("end"));
  const std::string danni[] = {
      "risveglio-diario 1" + testo.substr(testo.find('\n')),
      corpo,
      corpo + "end 3\n",
      corpo + "voce answer 1 EVX 1 - EVX aria=1\nend 1\n",  // the count
      corpo + "voce answer 1 EVX 1 - EVX mare=1\nend 2\n",  // no such field
      corpo + "voce answer 1 EVX 1 - EVX aria=nan\nend 2\n",
      corpo + "voce dream 1 EVX 1 - EVX\nend 2\n",
      corpo + "voce answer -4 EVX 1 - EVX\nend 2\n",
      corpo + "voce achievement 1 - 99 - -\nend 2\n",  // no such row
      corpo + "svolta answer 1 EVX 1 - EVX aria=1\nvoce answer 1 EVX 1 - EVX\nend 3\n",
      testo + "\n",
  };
  for (const std::string& danno : danni) {
    Diario letto;
    EXPECT_FALSE(letto.Leggi(danno)) << danno;
    EXPECT_TRUE(letto.voci().empty());
    EXPECT_EQ(letto.numero(), 0);
  }
}

}  // namespace
}  // namespace risveglio
