/*
 * Plays games live, takes the text of the record each game's recorder kept, and hands it to the
 * replay, whose outcome must match the live game or give the expected refusal. The live game
 * always runs first, since its record is the replay's input. What the tests compare with is read
 * through Eventi::instance and the game object. Some tests decode the record, alter one field and
 * encode it again; the last edits the stored save instead and opens new games on the same store.
 */
#include "replay/replay.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/eventi.h"
#include "engine/memory_store.h"
#include "engine/record.h"
#include "game/partita_locale.h"
#include "game/scene.h"
#include "support/giocatore.h"

namespace risveglio {
namespace {

using prova::Giocatore;

TEST(Replay, PlaysAGameContinuedAfterReloadsToTheSameState) {
  Giocatore g(11);
  g.NuovoGioco();
  g.Gioca(5000);  // the intro, then the game
  g.Riapri(999);  // in the middle of a block: what followed the last save is lost
  g.Gioca(12345);
  g.MenuEContinua();
  g.Gioca(20000);
  const std::string record = g.partita().game().recorder().Record();
  // Bound before any replay runs, so the comparisons below stay with the live game's object
  // whatever the instance pointer holds later.
  const Eventi& ev = *Eventi::instance;

  // Begun at the title menu: a new game, whatever its continuations.
  const replay::Result result = replay::Replay(record, {.daily = true, .newGame = true});
  ASSERT_EQ(result.error, "");
  EXPECT_GT(result.days, 150);
  EXPECT_EQ(result.days, ev.GiornoDiGioco);
  EXPECT_EQ(result.state, replay::StateDigest(g.partita().game()));
  EXPECT_EQ(result.score, g.partita().games().bestScore());
  // Gathered into a set, so neither the order of the achievements nor a repeated one matters to
  // the comparison.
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
  const auto at = record->inputs.find('p');
  ASSERT_NE(at, std::string::npos);
  const auto end = record->inputs.find(' ', at);
  // Only the number after the first 'p' is replaced: "400p12 30p4" becomes "400p0 30p4". When that
  // press is the last entry no space follows, and nothing is appended.
  const std::string changed = record->inputs.substr(0, at) + "p" + std::to_string(0) +
                              (end == std::string::npos ? "" : record->inputs.substr(end));
  // Had the first press already been p0, both replays would be the same game and the test would
  // prove nothing.
  ASSERT_NE(changed, record->inputs);
  const replay::Result honest = replay::Replay(engine::EncodeRecord(*record), {.daily = true});
  record->inputs = changed;
  const replay::Result forged = replay::Replay(engine::EncodeRecord(*record), {.daily = true});
  ASSERT_EQ(honest.error, "");
  // The changed record must play through without error, or the digests could differ merely because
  // the replay stopped early.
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
  // The press added to the inputs below comes after the whole game, so its refusal must carry the
  // day the live game reached; the other cases expect day 0.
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
  // The record is unaltered here, so only the limit of 500 ticks can stop it.
  const replay::Result limited = replay::Replay(engine::EncodeRecord(record), {.ticks = 500});
  EXPECT_EQ(limited.error, "over the work limit");
  // Searching backwards from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(replay::ResultJson(limited).rfind("error: day ", 0), 0U);
}

// A save from before records were kept, or with its record or random state lost, still loads;
// its game says it cannot be replayed, and keeps saying so.
TEST(Replay, ASaveWithoutItsRecordContinuesAGameThatSaysItCannotBeReplayed) {
  struct Caso {
    std::string_view chiave;
    std::string valore;  // empty: the key is taken away
    std::string perche;
  };
  const Caso casi[] = {
      {kChiaveRegistro, "", "the save holds no record of its game"},
      {kChiaveRegistro, "{\"record\":1}", "the save's record is damaged"},
      {kChiaveCasuale, "", "the save lost the random source's state"},
      {kChiaveCasuale, "zero", "the save lost the random source's state"},
  };
  for (const Caso& caso : casi) {
    engine::MemoryStore store;
    {
      PartitaLocale p(store, 4, platform::Date(std::chrono::year(2026) / std::chrono::March / 1));
      p.Load(kScenaGioco);
      p.Frames(700);  // past the first save
    }
    platform::Settings valori = store.Entries();
    // An empty valore means removal, so this table cannot express a key kept with an empty value.
    if (caso.valore.empty())
      valori.erase(std::string(caso.chiave));
    else
      valori[std::string(caso.chiave)] = caso.valore;
    // The first game was destroyed with its scope, so it cannot save over the edited entries.
    store.Replace(valori);
    {
      PartitaLocale p(store, 4, platform::Date(std::chrono::year(2026) / std::chrono::March / 1));
      p.Load(kScenaGioco);
      EXPECT_GT(Eventi::instance->GiornoDiGioco, 0) << caso.perche;  // the game loaded
      EXPECT_EQ(p.game().recorder().unplayable(), caso.perche);
      p.Frames(700);
    }
    // Opens what the second game left in the store, so the reason must have survived being saved
    // again, not just been found once on loading.
    PartitaLocale dopo(store, 4, platform::Date(std::chrono::year(2026) / std::chrono::March / 1));
    dopo.Load(kScenaGioco);
    EXPECT_EQ(dopo.game().recorder().unplayable(), caso.perche);
    EXPECT_EQ(replay::Replay(dopo.game().recorder().Record()).error,
              "not replayable: " + caso.perche);
  }
}

}  // namespace
}  // namespace risveglio
