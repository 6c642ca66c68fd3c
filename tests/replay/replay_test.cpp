#include "replay/replay.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/eventi.h"
#include "engine/memory_store.h"
#include "engine/record.h"
#include "game/partita_locale.h"
#include "game/scene.h"
#include "services/achievements.h"
#include "services/impostazioni.h"
#include "services/tabella_achievements.h"

namespace risveglio {
namespace {

// A player on the device: answers what is on screen, takes a decision now and then, watches a
// video for money, and may leave the game for the title menu and continue it, or close the app
// and open it again on the same save.
class Giocatore {
 public:
  explicit Giocatore(std::uint64_t seme) { Apri(seme); }

  // The app opened again on the same save, its random source seeded afresh as a page load does.
  void Riapri(std::uint64_t seme) {
    Raccogli();
    partita_.reset();
    Apri(seme);
    partita_->Load(kScenaTitolo);
    partita_->Press("InizioPartita.Continua");
  }
  void MenuEContinua() {
    partita_->Press("GameManager.Menu");
    partita_->Press("InizioPartita.Continua");
  }
  void Gioca(int frames) {
    for (int i = 0; i < frames; ++i) {
      partita_->Frames(1);
      ++frame_;
      Rispondi();
    }
  }
  PartitaLocale& partita() { return *partita_; }
  // The keys unlocked on every service the player's apps talked to.
  std::set<std::string> Sbloccati() {
    Raccogli();
    return sbloccati_;
  }

 private:
  void Apri(std::uint64_t seme) {
    partita_ = std::make_unique<PartitaLocale>(
        store_, seme, platform::Date(std::chrono::year(2026) / std::chrono::May / 3));
  }
  void Raccogli() {
    const auto ids = Achievements::FromSettings(distribuzione::kAchievements);
    for (const VoceAchievement& voce : kAchievements)
      if (partita_->games().unlocked().count(std::string(ids.Identificativo(voce.costante))))
        sbloccati_.emplace(voce.chiave);
  }
  bool Visibile(std::string_view nome) {
    const engine::Node* node = partita_->scene()->FindNode(nome);
    return node != nullptr && node->visible();
  }
  void Rispondi() {
    const Eventi* ev = Eventi::instance;
    if (ev == nullptr || ev->GameOver) return;
    if (Visibile("Eventi.Evento"))
      partita_->Press("Eventi.Scelta" + std::to_string(1 + frame_ % 3));
    else if (Visibile("Eventi.EventoSingolo"))
      partita_->Press("Eventi.SceltaSola");
    else if (ev->Pausa)
      partita_->Press("Eventi.PausaStart");
    else if (frame_ % 700 == 0)
      partita_->Press("Eventi.Decisione", frame_ % 1400 ? "DEBAR" : "DELAV");
    else if (frame_ % 1500 == 0 && partita_->Press("Ads.ShowRewardVideo", "soldi"))
      partita_->videos().FinishShown(true, 2.5);
  }

  engine::MemoryStore store_;
  std::unique_ptr<PartitaLocale> partita_;
  long long frame_ = 0;
  std::set<std::string> sbloccati_;
};

TEST(Replay, PlaysAGameContinuedAfterReloadsToTheSameState) {
  Giocatore g(11);
  g.partita().Load(kScenaTitolo);
  g.partita().Press("InizioPartita.NuovoGioco");
  g.partita().Press("InizioPartita.AvanzamentoAMenu", "15");
  g.partita().Press("InizioPartita.NuovoGiocoDifficile");
  g.Gioca(5000);  // the intro, then the game
  g.Riapri(999);  // in the middle of a block: what followed the last save is lost
  g.Gioca(12345);
  g.MenuEContinua();
  g.Gioca(20000);
  const std::string record = g.partita().game().recorder().Record();
  const Eventi& ev = *Eventi::instance;

  const replay::Result result = replay::Replay(record, {.daily = true});
  ASSERT_EQ(result.error, "");
  EXPECT_GT(result.days, 150);
  EXPECT_EQ(result.days, ev.GiornoDiGioco);
  EXPECT_EQ(result.state, replay::StateDigest(g.partita().game()));
  EXPECT_EQ(result.score, g.partita().games().bestScore());
  const std::set<std::string> earned(result.achievements.begin(), result.achievements.end());
  EXPECT_EQ(earned, g.Sbloccati());
  EXPECT_EQ(int(result.daily.size()), result.days);

  // The same again, and day by day.
  const replay::Result again = replay::Replay(record, {.daily = true});
  EXPECT_EQ(again.daily, result.daily);
}

// A record with one answer changed plays another game from the day of that answer on.
TEST(Replay, AChangedPressPlaysAnotherGameFromItsDay) {
  Giocatore g(5);
  g.partita().Load(kScenaGioco);
  g.Gioca(8000);
  auto record = engine::DecodeRecord(g.partita().game().recorder().Record());
  ASSERT_TRUE(record);
  const auto at = record->inputs.find("p");
  ASSERT_NE(at, std::string::npos);
  const auto end = record->inputs.find(' ', at);
  const std::string changed = record->inputs.substr(0, at) + "p" + std::to_string(0) +
                              (end == std::string::npos ? "" : record->inputs.substr(end));
  ASSERT_NE(changed, record->inputs);
  const replay::Result honest = replay::Replay(engine::EncodeRecord(*record), {.daily = true});
  record->inputs = changed;
  const replay::Result forged = replay::Replay(engine::EncodeRecord(*record), {.daily = true});
  ASSERT_EQ(honest.error, "");
  ASSERT_EQ(forged.error, "");
  EXPECT_NE(honest.daily, forged.daily);
}

TEST(Replay, RefusesWhatItCannotReplayWithTheDay) {
  PartitaLocale p(3);
  p.Load(kScenaGioco);
  p.Frames(1000);
  p.Press("Eventi.Decisione", "DEBAR");
  p.Frames(400);
  auto record = *engine::DecodeRecord(p.game().recorder().Record());
  const int day = Eventi::instance->GiornoDiGioco;

  struct Caso {
    std::string nome;
    std::string testo;
    std::string errore;
    int giorno;
  };
  engine::Record other = record;
  other.core = "9.9.9";
  engine::Record nowhere = record;
  nowhere.inputs += " 400p9999";
  engine::Record lost = record;
  lost.unplayable = "the save holds no record of its game";
  const Caso casi[] = {
      {"not JSON", "{\"record\":1,", "not a record of this game", 0},
      {"another core", engine::EncodeRecord(other), "another core version: 9.9.9", 0},
      {"no control", engine::EncodeRecord(nowhere), "a press that names no control (9999)", day},
      {"unplayable", engine::EncodeRecord(lost),
       "not replayable: the save holds no record of its game", 0},
  };
  for (const Caso& caso : casi) {
    const replay::Result result = replay::Replay(caso.testo);
    EXPECT_EQ(result.error, caso.errore) << caso.nome;
    EXPECT_EQ(result.day, caso.giorno) << caso.nome;
  }
  const replay::Result limited = replay::Replay(engine::EncodeRecord(record), {.ticks = 500});
  EXPECT_EQ(limited.error, "over the work limit");
  EXPECT_EQ(replay::ResultJson(limited).rfind("error: day ", 0), 0U);
}

}  // namespace
}  // namespace risveglio
