// The console's contract: one line per command, the exact shape of each answer, errors that
// change nothing, and no input that brings it down.
#include "apps/console/console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "platform/fields.h"
#include "services/tabella_achievements.h"

namespace risveglio::console {
namespace {

using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Commands in order, each with its answer: exact, or a pattern when it starts with '~'.
struct Passo {
  // Passed to Execute as it stands; it also labels the step when its answer does not match.
  std::string comando;
  // The whole answer, not its beginning. An empty string here expects an empty answer, and an
  // exact answer cannot begin with '~', as that would make it a pattern.
  std::string risposta;
};

// Runs the steps in order on one console, so each sees the state left by those before it. A
// mismatch is reported and the remaining steps still run, so read the first failure first: the
// later ones may only follow from it.
void Esegui(Console& c, const std::vector<Passo>& passi) {
  for (const Passo& passo : passi) {
    const std::string risposta = c.Execute(passo.comando);
    // front() on an empty string is undefined, hence the check for emptiness first. MatchesRegex
    // wants the whole answer to match, so "~.*" asks nothing of the answer and serves to empty a
    // queue such as popups or log before the steps that matter.
    if (!passo.risposta.empty() && passo.risposta.front() == '~')
      EXPECT_THAT(risposta, MatchesRegex(passo.risposta.substr(1))) << passo.comando;
    else
      EXPECT_EQ(risposta, passo.risposta) << passo.comando;
  }
}

// Everything the console can read: the store, every named field of every component, every
// widget; one entry each.
std::vector<std::string> Istantanea(Console& c) {
  // The store is readable with or without a scene, so it is always the first entry. The log, the
  // popups, the achievements and the service calls stay out of the snapshot, because reading them
  // empties them.
  std::vector<std::string> tutto = {c.Execute("store dump")};
  engine::Scene* scena = c.partita().scene();
  // With no scene there are no fields or widgets to name, and the store is the whole snapshot.
  if (scena == nullptr) return tutto;
  for (const std::string& componente : scena->ComponentNames()) {
    // A new list for each component, so that entries() holds its fields alone and the prefix below
    // names their true owner.
    platform::Fields campi;
    scena->FindComponent(componente)->Describe(campi);
    for (const auto& campo : campi.entries()) {
      // The prefix is needed because one name can mean different things: a bare aria is a number
      // of the game's state, while GameManager.aria is a slider.
      const std::string nome = componente + "." + campo.name;
      // Read through the same command a script would use, so two values count as equal when they
      // print alike.
      tutto.push_back(nome + "=" + c.Execute("get " + nome));
    }
  }
  // The list of nodes may hold empty slots, and those are passed over.
  for (const auto& nodo : scena->nodes())
    if (nodo) tutto.push_back(nodo->name() + "=" + c.Execute("widget " + nodo->name()));
  return tutto;
}

// The entries in which two snapshots differ.
std::vector<std::string> Differenze(const std::vector<std::string>& da,
                                    const std::vector<std::string>& db) {
  // Entries are matched by position, not by name, so both lists must come from Istantanea with the
  // same scene loaded. An empty result means that the two are equal.
  std::vector<std::string> diverse;
  // Runs to the end of the longer list, so that entries gained or lost are reported too: with
  // lists of 3 and 2 entries, index 2 is compared with "(none)" instead of being read past the
  // end.
  for (std::size_t i = 0; i < std::max(da.size(), db.size()); ++i) {
    const std::string ea = i < da.size() ? da[i] : "(none)", eb = i < db.size() ? db[i] : "(none)";
    // emplace_back returns the string it has just added, so both sides are joined in place as
    // "first / second".
    if (ea != eb) diverse.emplace_back(ea).append(" / ").append(eb);
  }
  return diverse;
}

// The draw of the next event block, with the clock running and no window open.
const std::vector<Passo> kBloccoEventi = {
    {"set Pausa false", "ok"},
    {"set Eventi.Evento false", "ok"},
    {"set Eventi.EventoSingolo false", "ok"},
    {"set Toxic 0", "ok"},
    {"set ore 600", "ok"},
};

// Only the fields need a scene, and `get` says so in its error; the store, the seed, the date, the
// texts and the queues answer without one. Forced rolls are accepted too, though nothing is there
// yet to draw them.
TEST(Console, StoreSeedAndDateAnswerBeforeAnySceneIsLoaded) {
  Console c;
  // Quotes carry the type: the string "50" comes back quoted and the float 19.95 bare, and a
  // missing key answers the bare word absent, which no stored string can be mistaken for. The dump
  // lists keys in alphabetical order, not in the order of writing: Prova was stored first and
  // comes fifth.
  Esegui(
      c,
      {
          {"seed 7", "ok"},
          {"today 2026-12-31", "ok"},
          {"roll 1 2 58", "ok"},
          {"store set Prova int 5", "ok"},
          {"store get Prova", "5"},
          {"store set Frazione float 19.95", "ok"},
          {"store get Frazione", "19.95"},
          {"store set Negativo float -4", "ok"},
          {"store get Negativo", "-4"},
          {"store set Nome string Osric il Grande", "ok"},
          {"store get Nome", "\"Osric il Grande\""},
          {"store set Vuoto string \"\"", "ok"},
          {"store get Vuoto", "\"\""},
          {"store set Numero string \"50\"", "ok"},
          {"store get Numero", "\"50\""},
          {"store get Assente", "absent"},
          {"store dump",
           R"({"Frazione":{"type":"float","value":19.95},"Negativo":{"type":"float","value":-4},)"
           R"("Nome":{"type":"string","value":"Osric il Grande"},"Numero":{"type":"string","value":"50"},)"
           R"("Prova":{"type":"int","value":5},"Vuoto":{"type":"string","value":""}})"},
          {"store clear", "ok"},
          {"store dump", "{}"},
          {"get aria", "error: no scene loaded"},
          {"text Dizionario terra", "\"Status terra\""},
          {"log", "[]"},
          {"popups", "[]"},
          {"achievements", R"({"keys":[],"scores":[]})"},
      });
}

// How a field is written depends on what it is. A number, date, text or bool is replaced, while a
// field that holds a widget passes the value on to it: a number moves a slider, a text fills a
// label, a name changes an image's picture, and true or false shows or hides it.
TEST(Console, FieldsAndWidgetsAnswerAsJson) {
  Console c;
  // The steps build on each other. The slider is moved to 19.95 and later hidden, and must still
  // answer 19.95 with active false. PausaStart is pressed once bare and once with its component,
  // and Pausa goes to true and back to false, so both names reach the same control. After `load 0`
  // a scene is there but has no aria, so the error differs from the one given with no scene at
  // all.
  Esegui(c,
         {
             {"today 2026-12-31", "ok"},
             {"load 1", "ok"},
             {"frame", "ok"},
             {"frame 10", "ok"},
             {"frame 0", "ok"},
             {"get BarraAltaScript.dataAttuale", "\"2026-12-31\""},
             {"set BarraAltaScript.dataAttuale 2027-01-05", "ok"},
             {"get BarraAltaScript.dataAttuale", "\"2027-01-05\""},
             {"set aria 19.95", "ok"},
             {"get aria", "19.95"},
             {"get Eventi.aria", "19.95"},
             {"set aria -4", "ok"},
             {"get aria", "-4"},
             {"set denaro 1000000", "ok"},
             {"get denaro", "1000000"},
             {"set GiornoDiGioco 150", "ok"},
             {"get GiornoDiGioco", "150"},
             {"set amico Osric", "ok"},
             {"get amico", "\"Osric\""},
             {"set EventoAttivo \"\"", "ok"},
             {"get EventoAttivo", "\"\""},
             {"set DataSettimanaProssima 2026-03-08", "ok"},
             {"get DataSettimanaProssima", "\"2026-03-08\""},
             {"set AMINF true", "ok"},
             {"get AMINF", "true"},
             {"get amici", R"(["Corvin","Teodoro","Osric","Silvano","Ruggero","Ansgar"])"},
             {"get Esclamazioni", R"(["OK","OK","OK","OK","OK","OK","OK","OK","OK","OK"])"},
             {"set GameManager.aria 42", "ok"},
             {"get GameManager.aria", "42"},
             {"widget GameManager.aria", R"({"kind":"slider","active":true,"value":42})"},
             {"slide GameManager.aria 19.95", "ok"},
             {"widget GameManager.aria", R"({"kind":"slider","active":true,"value":19.95})"},
             {"set Eventi.TitoloMultiplo \"Una \\\"prova\\\"\"", "ok"},
             {"get Eventi.TitoloMultiplo", R"("Una \"prova\"")"},
             {"widget Eventi.TitoloMultiplo",
              R"(~\{"kind":"label","active":(true|false),"text":"Una \\"prova\\"",)"
              R"("color":\[[-0-9.e]+,[-0-9.e]+,[-0-9.e]+,[-0-9.e]+\],"fontSize":[0-9]+\})"},
             {"set Eventi.MenuFinale false", "ok"},
             {"widget Eventi.MenuFinale", R"({"kind":"object","active":false})"},
             {"get Eventi.MenuFinale", "false"},
             {"set Pausa false", "ok"},
             {"widget Eventi.btn_pausa",
              R"(~\{"kind":"button","active":true,"interactable":true,"picture":"PlaySprite",)"
              R"("text":"[^"]*"\})"},
             {"press PausaStart", "ok"},
             {"get Pausa", "true"},
             {"press Eventi.PausaStart", "ok"},
             {"get Pausa", "false"},
             {"set GameManager.aria false", "ok"},
             {"widget GameManager.aria", R"({"kind":"slider","active":false,"value":19.95})"},
             {"set Eventi.btn_pausa false", "ok"},
             {"set Eventi.btn_pausa true", "ok"},
             {"set BarraAltaScript.StatusIndustrie IndustriaNo", "ok"},
             {"widget BarraAltaScript.StatusIndustrie",
              R"(~\{"kind":"image","active":true,"picture":"IndustriaNo","color":\[1,1,1,1\]\})"},
             {"load 0", "ok"},
             {"get aria", "error: unknown name: aria"},
         });
}

// Each of the three queues hands over what gathered since it was last asked and is then empty,
// which is why the same call appears twice in a row with different answers.
TEST(Console, PopupsAchievementsAndLogReportWhatHappenedSinceTheLastCall) {
  Console c;
  // The three reads that accept anything throw away what the load and the first frame queued, so
  // the exact answers below hold only what the later steps cause.
  Esegui(c, {{"load 1", "ok"},
             {"frame", "ok"},
             {"popups", "~.*"},
             {"log", "~.*"},
             {"achievements", "~.*"},
             {"set TRVIT 0", "ok"},
             {"set denaro 0", "ok"}});
  // This makes the next frame draw an event block. The rolls are queued after it and before the
  // frame, since a draw takes whatever is waiting at that moment.
  Esegui(c, kBloccoEventi);
  // The rolls 13 and 3 lead to a block in which nothing happens, reported by a popup alone. Then
  // ore2 at 100 makes the next frame change the day, so 149 becomes 150, the day that earns
  // Novizio.
  Esegui(c, {
                {"roll 13 3", "ok"},
                {"frame", "ok"},
                {"popups", R"([{"kind":2,"text":"Oggi non ti è successo niente di particolare"}])"},
                {"popups", "[]"},
                {"set GiornoDiGioco 149", "ok"},
                {"set ore2 100", "ok"},
                {"frame", "ok"},
                {"achievements", R"({"keys":["Novizio"],"scores":[]})"},
                {"achievements", R"({"keys":[],"scores":[]})"},
            });
  // A second draw, this time forced to 1, which opens EVSOC2; other entries may follow it in the
  // log. The day change after it, with Toxic at 100, takes day 150 to 151 and ends the game, so
  // both the popup and the score say 151. The score may arrive a few frames after the key and more
  // than once, hence the three frames and the repeating pattern.
  Esegui(c, kBloccoEventi);
  Esegui(c,
         {
             {"roll 1", "ok"},
             {"frame", "ok"},
             {"log", R"(~\["EVSOC2"(,"[^"]*")*\])"},
             {"log", "[]"},
             {"popups", "~.*"},
             {"achievements", "~.*"},
             {"set Toxic 100", "ok"},
             {"set ore2 100", "ok"},
             {"frame", "ok"},
             {"achievements", R"(~\{"keys":\["Loose"\],"scores":\[([0-9]+(,[0-9]+)*)?\]\})"},
             {"popups", R"([{"kind":1,"text":"La tua avventura è durata 151 giorni di gioco"}])"},
             {"frame 3", "ok"},
             {"achievements", R"(~\{"keys":\[\],"scores":\[151(,151)*\]\})"},
         });
}

// The keys are named by the deployment settings, not by the scene that reported them.
TEST(Console, AchievementsOfTheGameAreNamedAfterGoingBackToTheTitleMenu) {
  Console c;
  // The order is the point: the achievement is earned in the game scene, the game then leaves that
  // scene, and only afterwards is the queue read. Asking before the press of GameManager.Menu
  // would test nothing new.
  Esegui(c, {{"load 1", "ok"},
             {"frame", "ok"},
             {"achievements", "~.*"},
             {"set GiornoDiGioco 149", "ok"},
             {"set ore2 100", "ok"},
             {"frame", "ok"},
             {"press GameManager.Menu", "ok"},
             {"achievements", R"({"keys":["Novizio"],"scores":[]})"}});
}

// The range belongs to the draw, so `roll` cannot judge the number when it is queued and answers
// ok even to 59. The frame that draws finds it outside 1..58, notes that in the log and takes a
// seeded number instead, so the game goes on.
TEST(Console, AForcedRollOutOfRangeIsRefusedAtItsDraw) {
  Console c;
  Esegui(c, {{"seed 3", "ok"}, {"load 1", "ok"}, {"frame", "ok"}, {"log", "~.*"}});
  Esegui(c, kBloccoEventi);
  // The log read right after `roll` must be empty, which places the refusal at the draw. The
  // pattern then wants the error as the first entry and lets the event's own entries follow.
  Esegui(c, {
                {"roll 59", "ok"},
                {"log", "[]"},
                {"frame", "ok"},
                {"log",
                 R"(~\["error: forced roll 59 is outside 1\.\.58; the seeded source was used".*)"},
            });
}

TEST(Console, TextsAreLookedUpInTheCurrentLanguage) {
  Console c;
  // The same key answers in Italian and then in English as soon as lingua changes. The count in
  // Finito is filled in at the lookup, so a GiornoDiGioco of 12 gives "lasted 12 days". An unknown
  // key and a missing one both answer the empty text; only an unknown table is an error.
  Esegui(c, {
                {"load 1", "ok"},
                {"set lingua ITA", "ok"},
                {"text Dizionario terra", "\"Status terra\""},
                {"set lingua ENG", "ok"},
                {"text Dizionario terra", "\"Soil Status\""},
                {"set GiornoDiGioco 12", "ok"},
                {"text Dizionario Finito", "\"Your adventure lasted 12 days\""},
                {"text Dizionario Nessuna", "\"\""},
                {"text ScelteTraduzione EVSOC3_T", "\"\""},
                {"text DiscorsiTraduzione", "\"\""},
            });
}

// What the game asks of the online services, with the identifiers of the deployment settings.
TEST(Console, ServicesAnswerEveryCallWithTheIdentifiersSent) {
  Console c;
  // Each answer lists just the calls made since the one before. Loading the scene makes three
  // calls before any frame has run. Day 149 turning to 150 unlocks the first achievement; the next
  // change, with Toxic at 100, unlocks the third and asks for a sign-in, and the score of 151
  // follows one frame later.
  Esegui(
      c,
      {{"services", "[]"},
       {"load 1", "ok"},
       {"services", R"([{"service":"game","call":"activate"},)"
                    R"({"service":"video","call":"initialize","id":"PLACEHOLDER_APPLICATION"},)"
                    R"({"service":"video","call":"load","id":"PLACEHOLDER_REWARDED_VIDEO_UNIT"}])"},
       {"frame", "ok"},
       {"services", "[]"},
       {"set GiornoDiGioco 149", "ok"},
       {"set ore2 100", "ok"},
       {"frame", "ok"},
       {"services",
        R"([{"service":"game","call":"unlock","id":"PLACEHOLDER_ACHIEVEMENT_01","progress":100}])"},
       {"set Toxic 100", "ok"},
       {"set ore2 100", "ok"},
       {"frame", "ok"},
       {"services",
        R"([{"service":"game","call":"unlock","id":"PLACEHOLDER_ACHIEVEMENT_03","progress":100},)"
        R"({"service":"game","call":"signIn"}])"},
       {"frame", "ok"},
       {"services",
        R"([{"service":"game","call":"score","id":"PLACEHOLDER_LEADERBOARD","score":151}])"}});
}

// Where the game earns an achievement, the service hears the identifier the deployment settings
// give its entry: each of the thirty, where the clock, a choice, a drawn outcome, a follow-up, a
// countdown, a decision or an ambition earns it.
struct Traguardo {
  // The numbers follow the rows of kAchievements: 01 is Novizio, 03 is Loose and 30 is
  // WinPolitico.
  std::string_view identificativo;
  // Run after the preparation in the test below. Each command must answer ok, and none may cause
  // another service call ahead of the unlock, because the unlock is expected first in the list.
  std::vector<std::string> comandi;
};
// The values stop one step short of the goal, and the last command takes that step: mandato 3
// becomes a fourth term, as day 364 becomes 365. The counters choose what the frame does: ore at
// 600 draws an event block, ore2 at 100 changes the day, ore3 at 200 runs the planet step. A
// `roll` stands before the press or frame that draws it, its numbers in the order of the draws.
const Traguardo kTraguardi[] = {
    {"PLACEHOLDER_ACHIEVEMENT_01", {"set GiornoDiGioco 149", "set ore2 100", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_02", {"set GiornoDiGioco 364", "set ore2 100", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_03", {"set Toxic 100", "set ore2 100", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_04", {"set denaro 2000000", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_05",
     {"set GOVERNO true", "set mandato 3", "set annopassato \"2000\"", "set ore3 200", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_06",
     {"set terra 100", "set acqua 100", "set aria 100", "set ore3 200", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_07", {"set industrieEnergia 100", "set ore3 200", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_08", {"set terra 0", "set ore3 200", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_09", {"set acqua 0", "set ore3 200", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_10", {"set aria 0", "set ore3 200", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_11", {"set comppol 60", "set TRPOL 0", "set ore 600", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_12",
     {"set EventoAttivo EVMAF1", "set Eventi.Evento true", "press Scelta1"}},
    {"PLACEHOLDER_ACHIEVEMENT_13",
     {"set EventoAttivo DEBAR", "set Eventi.Evento true", "roll 1", "press Scelta2"}},
    {"PLACEHOLDER_ACHIEVEMENT_14",
     {"set EventoAttivo EVCOM14", "set Eventi.Evento true", "press Scelta1"}},
    {"PLACEHOLDER_ACHIEVEMENT_15",
     {"set TRVIT 1", "set amico Osric", "set Toxic 0", "set ore 600", "roll 13 50 1", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_16",
     {"set denaro 2000", "set compinq 20", "roll 1 1", "press Decisione DECOR"}},
    {"PLACEHOLDER_ACHIEVEMENT_17",
     {"set EventoAttivo EVMAF1", "set Eventi.Evento true", "press Scelta3"}},
    {"PLACEHOLDER_ACHIEVEMENT_18",
     {"set EventoAttivo EVPOL17", "set Eventi.Evento true", "press Scelta2"}},
    {"PLACEHOLDER_ACHIEVEMENT_19",
     {"set denaro 2000", "press Decisione DECOM", "roll 1", "press Scelta1"}},
    {"PLACEHOLDER_ACHIEVEMENT_20",
     {"set EventoAttivo EVMAF2", "set Eventi.Evento true", "roll 50", "press Scelta3"}},
    {"PLACEHOLDER_ACHIEVEMENT_21",
     {"set denaro 2000", "set EventoAttivo EVSOC5", "set Eventi.Evento true", "roll 1",
      "press Scelta1"}},
    {"PLACEHOLDER_ACHIEVEMENT_22",
     {"set EventoAttivo EVSOC7", "set Eventi.Evento true", "roll 1", "press Scelta3"}},
    {"PLACEHOLDER_ACHIEVEMENT_23", {"set followers 100000", "press Decisione DELIV"}},
    {"PLACEHOLDER_ACHIEVEMENT_24", {"set comppol 40", "set denaro 6000", "press Decisione DEMOV"}},
    {"PLACEHOLDER_ACHIEVEMENT_25",
     {"set EventoAttivo EVPOL10", "set Eventi.Evento true", "press Scelta1"}},
    {"PLACEHOLDER_ACHIEVEMENT_26",
     {"set EventoAttivo EVPOL15", "set fazione 60", "set Eventi.Evento true", "press Scelta1"}},
    {"PLACEHOLDER_ACHIEVEMENT_27", {"set TRINF 1", "press Decisione AMINF"}},
    {"PLACEHOLDER_ACHIEVEMENT_28", {"set TRPOL 1", "press Decisione AMPOL"}},
    {"PLACEHOLDER_ACHIEVEMENT_29",
     {"set AMINF true", "set CORTEO true", "set bolla 80", "set compinq 60", "set Toxic 0",
      "set ore 600", "roll 38", "frame"}},
    {"PLACEHOLDER_ACHIEVEMENT_30",
     {"set AMPOL true", "set GOVERNO true", "set mandato 4", "set bolla 80", "set compinq 70",
      "set Toxic 0", "set ore 600", "roll 47", "frame"}},
};

TEST(Console, AnAchievementEarnedSendsItsIdentifierFromTheDeploymentSettings) {
  // A row added to kAchievements stops the test here until kTraguardi has a way to earn it.
  ASSERT_EQ(std::size(kTraguardi), std::size(kAchievements));  // every one of them
  for (const Traguardo& traguardo : kTraguardi) {
    SCOPED_TRACE(std::string(traguardo.identificativo));
    // A new game for each entry, so that neither an achievement already earned nor a forced roll
    // left in the queue reaches the next one.
    Console c;
    // Reading the services here drops the calls made by loading. The clock must run and no event
    // window may be open, or the frames below would not reach their draw or day change.
    Esegui(c, {{"load 1", "ok"},
               {"frame", "ok"},
               {"services", "~.*"},
               {"set Pausa false", "ok"},
               {"set Eventi.Evento false", "ok"},
               {"set Eventi.EventoSingolo false", "ok"}});
    for (const std::string& comando : traguardo.comandi) EXPECT_EQ(c.Execute(comando), "ok");
    // Only the beginning is compared, because more calls can follow the unlock, as the sign-in
    // does when the game is lost. The first raw string ends with the quote that opens the
    // identifier, and the last begins with the one that closes it.
    EXPECT_THAT(c.Execute("services"),
                StartsWith(R"([{"service":"game","call":"unlock","id":")" +
                           std::string(traguardo.identificativo) + R"(","progress":100})"));
  }
}

// A video pays when the service says it was watched, never on its closing or a failed load.
TEST(Console, ARewardedVideoPaysOnlyOnItsRewardNotification) {
  Console c;
  // Money starts at 0 with the game paused, so a change can be put down to the video. Closing the
  // first showing leaves 0 and requests another video; the failed load and a further showing still
  // leave 0 after a frame. Only `video reward` brings 2000, and rewardAdmount counts that one
  // reward.
  Esegui(c, {{"load 1", "ok"},
             {"frame", "ok"},
             {"set Pausa true", "ok"},
             {"set denaro 0", "ok"},
             {"set sponsor 0", "ok"},
             {"services", "~.*"},
             {"press Ads.ShowRewardVideo soldi", "ok"},
             {"services", R"([{"service":"video","call":"show"}])"},
             {"video close", "ok"},
             {"get denaro", "0"},
             {"services",
              R"([{"service":"video","call":"load","id":"PLACEHOLDER_REWARDED_VIDEO_UNIT"}])"},
             {"video fail", "ok"},
             {"press Ads.ShowRewardVideo soldi", "ok"},
             {"frame", "ok"},
             {"get denaro", "0"},
             {"video reward", "ok"},
             {"get denaro", "2000"},
             {"get Ads.rewardAdmount", "1"}});
}

// The cameras follow the screen the host reports, in every scene loaded after it too, and a
// width a tool sets.
TEST(Console, CamerasFitTheAspectOfTheScreen) {
  Console c;
  // The expected size is the camera's width divided by the aspect. With a width of 3, an aspect of
  // 0.6 gives 5, 390 by 780 gives 0.5 and so 6, and 3 by 4 gives 0.75 and so 4. Setting
  // DefaultWidth to 2.4 gives 2.4 / 0.75 = 3.2. The title menu's camera then answers 4: the aspect
  // lasts across the load, while the width set on CameraGioco stays with that camera.
  Esegui(c, {{"load 1", "ok"},
             {"frame", "ok"},
             {"widget CameraGioco", R"({"kind":"camera","orthographicSize":5,"aspect":0.6})"},
             {"aspect 390 780", "ok"},
             {"frame", "ok"},
             {"widget CameraGioco", R"({"kind":"camera","orthographicSize":6,"aspect":0.5})"},
             {"aspect 3 4", "ok"},
             {"frame", "ok"},
             {"widget CameraGioco", R"({"kind":"camera","orthographicSize":4,"aspect":0.75})"},
             {"set CameraGioco.DefaultWidth 2.4", "ok"},
             {"frame", "ok"},
             {"widget CameraGioco", R"({"kind":"camera","orthographicSize":3.2,"aspect":0.75})"},
             {"load 0", "ok"},
             {"frame", "ok"},
             {"widget CameraMenu", R"({"kind":"camera","orthographicSize":4,"aspect":0.75})"}});
}

// The game-over music starts once, however many frames the ended game stays on screen.
TEST(Console, TheGameOverTrackStartsOnce) {
  Console c;
  // `starts` counts how often a source has begun to play, which `playing` alone cannot show. The
  // load accounts for 1 and the end of the game for the second; a track begun again on each of the
  // 120 frames would push the count far past 2. The title menu has a source of its own, with its
  // own count.
  Esegui(c, {{"load 1", "ok"},
             {"frame", "ok"},
             {"starts AudioManager.traccia", "1"},
             {"set Toxic 100", "ok"},
             {"set ore2 100", "ok"},
             {"frame 120", "ok"},
             {"widget AudioManager.traccia",
              R"({"kind":"audio","track":"MusicaGameOver","playing":true})"},
             {"starts AudioManager.traccia", "2"},
             {"load 0", "ok"},
             {"starts AudioManagerIntro.traccia", "1"}});
}

// Lines a script may get wrong: each is refused and leaves the game exactly as it was.
const char* const kSbagliati[] = {
    "",
    "   ",
    "bogus",
    "Seed 1",
    "seed",
    "seed x",
    "seed -1",
    "seed 1.5",
    "roll",
    "roll x",
    "roll 1 x",
    "roll 1.5",
    "roll 99999999999",
    "today",
    "today 2026-02-30",
    "today 26-03-01",
    "today 2026-3-1",
    "store",
    "store nope",
    "store get",
    "store set",
    "store set K",
    "store set K int",
    "store set K int x",
    "store set K int 1.5",
    "store set K int 3000000000",
    "store set K float x",
    "store set K float 1e39",
    "store set K string 5",
    "store set K string true",
    "store set K bool 1",
    "store clear now",
    "load",
    "load 2",
    "load -1",
    "load 1 1",
    "load x",
    "frame -1",
    "frame x",
    "frame 1.5",
    "frame 1 2",
    "press",
    "press nope",
    "press Eventi.Nope",
    "press eventi.pausastart",
    "slide",
    "slide nope 1",
    "slide GameManager.aria",
    "slide GameManager.aria x",
    "slide Eventi.TitoloMultiplo 1",
    "get",
    "get nope",
    "get Eventi.nope",
    "get Nope.aria",
    "get .",
    "get aria.",
    "set",
    "set aria",
    "set nope 1",
    "set aria x",
    "set aria \"50\"",
    "set aria true",
    "set aria 1e39",
    "set GiornoDiGioco 1.5",
    "set GiornoDiGioco 3000000000",
    "set Pausa 1",
    "set Pausa yes",
    "set EventoAttivo 5",
    "set amici [1]",
    "set Esclamazioni x",
    "set BarraAltaScript.dataAttuale 2026-02-30",
    "set Eventi.MenuFinale 1",
    "set GameManager.aria x",
    "widget",
    "widget nope",
    "text",
    "text Nope terra",
    "text dizionario terra",
    "services now",
    "video",
    "video pay",
    "video reward now",
    "aspect",
    "aspect 1",
    "aspect x 2",
    "aspect 0 2",
    "aspect 1 0",
    "aspect -1 2",
    "aspect 1 2 3",
    "aspect 3e38 1e-38",
    "starts",
    "starts nope",
};

// Instances are per thread, so the games compared here run one after the other.
// A bug report is a script: played twice from the same seed it answers the same, line for line.
TEST(Console, TheSameScriptAndSeedGiveTheSameAnswers) {
  // The date and the store are fixed along with the seed, since the answers may depend on them
  // too. The game is begun from the title menu through its controls, as a player would, and not by
  // loading the game scene directly.
  const std::vector<std::string> script = {"seed 11",
                                           "today 2026-05-04",
                                           "store clear",
                                           "load 0",
                                           "press NuovoGioco",
                                           "press AvanzamentoAMenu 15",
                                           "press NuovoGiocoDifficile",
                                           "frame 1200",
                                           "log",
                                           "popups",
                                           "widget Eventi.TitoloMultiplo",
                                           "press Scelta2",
                                           "press SceltaSola",
                                           "popups",
                                           "press Decisione DEBAR",
                                           "frame 1800",
                                           "log",
                                           "popups",
                                           "achievements",
                                           "store dump",
                                           "get denaro",
                                           "get GiornoDiGioco",
                                           "widget BarraAltaScript.data"};
  // The console lives inside the lambda, so the first game is gone before the second begins. Each
  // answer is kept with its command, which shows where two runs part. An error is recorded like
  // any other answer: only sameness counts here.
  auto gioca = [&] {
    Console c;
    std::vector<std::string> risposte;
    risposte.reserve(script.size());
    for (const std::string& riga : script) risposte.push_back(riga + " -> " + c.Execute(riga));
    return risposte;
  };
  const std::vector<std::string> prima = gioca();
  EXPECT_EQ(gioca(), prima);
  // Two runs in which nothing happened would be equal as well, so the log must name an event.
  // Index 8 is the first `log`, right after `frame 1200`; a line added above it in the script
  // moves the index.
  EXPECT_THAT(prima[8], ::testing::HasSubstr("EV"));  // an event did open
}

TEST(Console, AWrongLineAnswersAnErrorAndChangesNothing) {
  // Both the reference game and each game given a wrong line start with exactly these steps. With
  // the seed fixed, any difference between them comes from the wrong line.
  const std::vector<Passo> inizio = {
      {"seed 11", "ok"}, {"store set Chiave int 1", "ok"}, {"load 1", "ok"}, {"frame 50", "ok"}};
  const std::vector<Passo> dopo = {{"frame 650", "ok"}};  // past the next draw
  std::vector<std::string> prima, poi, log;
  {
    // The braces end the reference game before the loop makes another, because two consoles must
    // not be alive together on one thread. Only its snapshots are kept.
    Console giusta;
    Esegui(giusta, inizio);
    prima = Istantanea(giusta);
    Esegui(giusta, dopo);
    poi = Istantanea(giusta);
    // The log is added by hand, last and once, because Istantanea leaves it out. It shows which
    // events were drawn, and so whether the draws went alike.
    poi.push_back(giusta.Execute("log"));
  }
  // Each line gets a game of its own, so that the trace names the line at fault and no change adds
  // up over the list.
  for (const char* riga : kSbagliati) {
    SCOPED_TRACE(std::string("'") + riga + "'");
    Console sbagliata;
    Esegui(sbagliata, inizio);
    // Only the prefix is asked for, so the wording of an error can change without touching this
    // list.
    EXPECT_THAT(sbagliata.Execute(riga), StartsWith("error: "));
    // Compared at once, before a frame runs, so that a changed field is seen before the game can
    // overwrite it.
    EXPECT_THAT(Differenze(Istantanea(sbagliata), prima), IsEmpty());
    // Nothing was queued for the draws either: the game goes on alike.
    Esegui(sbagliata, dopo);
    // A second comparison after more frames finds what no field shows. In `roll 1 x` the first
    // number is good, and if it had stayed queued, the next draw would take it and the log would
    // differ from the reference.
    std::vector<std::string> seguito = Istantanea(sbagliata);
    seguito.push_back(sbagliata.Execute("log"));
    EXPECT_THAT(Differenze(seguito, poi), IsEmpty());
  }
}

// Unlike the list of wrong lines, these may succeed or fail. What is asked is a single, non-empty
// line in answer to each, and a console that can still play a game at the end.
TEST(Console, HostileLinesGetOneLineEachAndTheConsoleGoesOn) {
  // Used in turn as a command, a name, a value, a store key, a text key and an argument, so that
  // its length is met at each place where a line is taken apart.
  const std::string lunga(100000, 'a');
  // The order matters. The lines before `load 1` meet a console with no scene, and those after it
  // put extreme values into a running game that later frames must work with, such as a day change
  // asked for on 9999-12-31. The length 9 keeps the zero byte inside "get \0aria"; without it the
  // string would end at "get ".
  std::vector<std::string> righe = {
      "get a\nb",
      "set amico a\nb",
      "bogus\r\n",
      "get \r",
      std::string("get \0aria", 9),
      std::string("set amico \xff\xfe", 12),
      "\x1b[2J",
      lunga,
      "get " + lunga,
      "set EventoAttivo " + lunga,
      "press " + lunga,
      "store set K string \"\\ud800\"",
      "store set K string \"\\u0000\"",
      "store get K",
      "store set " + lunga + " int 1",
      "roll -2147483648 2147483647",
      "frame 0",
      "seed 18446744073709551615",
      "today 0001-01-01",
      "today 9999-12-31",
      "load 1",
      "set BarraAltaScript.dataAttuale 9999-12-31",
      "set ore2 100",
      "frame 2",
      "set BarraAltaScript.dataAttuale 0000-01-01",
      "set lingua XYZ",
      "set Difficult -7",
      "set livelloIndustria 99",
      "set MusicaStatus -1",
      "set Positivation 1000",
      "set GameManager.oratore 99",
      "set GameManager.amico -5",
      "set aria -1e38",
      "set followers 3e38",
      "set denaro -3e38",
      "set Toxic 99.5",
      "set EventoAttivo EVSOC2",
      "set ore 600",
      "frame 700",
      "text Dizionario " + lunga,
      "widget Eventi.informazioni",
      "widget FInestraInfo.animator",
      "get a\nb",
      "widget \r\n",
      "press \n",
  };
  // Some of these may not exist in the scene at hand, which is fine, as an error counts as an
  // answer. GameManager.Menu goes back to the title menu, so moving it up the list changes the
  // scene in which the controls after it are pressed.
  const char* const kControlli[] = {
      "Eventi.Scelta1",
      "Eventi.Scelta2",
      "Eventi.Scelta3",
      "Eventi.SceltaSola",
      "Eventi.Decisione",
      "Eventi.PausaStart",
      "SchedaAmbizioni.Scelta",
      "SchedaAmbizioni.AppariScompari",
      "SchedaAmbizioni.TrattiVisibili",
      "AchievementManagement.ShowAchievement",
      "AchievementManagement.ShowLeaderBoard",
      "Ads.ShowRewardVideo",
      "AudioManager.AbilitaDisabilitaAudio",
      "GameManager.GuidaDecisioni",
      "GameManager.GuidaPersonaggio",
      "GameManager.Menu",
      "InizioPartita.AvanzamentoAMenu",
      "Manuale.Chiudi",
      "GameManager.Exit",
  };
  // Seven arguments for each of the 19 controls give 133 lines: none at all, a word, a negative
  // number, a number too large for 32 bits, the key of a decision, the key of an ambition and the
  // long string.
  for (const char* controllo : kControlli)
    for (const std::string& argomento :
         {std::string(), std::string("zzz"), std::string("-1"), std::string("99999999999"),
          std::string("DEBAR"), std::string("AMPOL"), lunga})
      righe.push_back(std::string("press ") + controllo + " " + argomento);
  // Each state is kept for five frames and then left by a reload, after which a new game runs for
  // 601 frames.
  for (const char* stato : {"set Pausa true", "set GameOver true", "set EventoAttivo \"\""})
    righe.insert(righe.end(), {stato, "frame 5", "load 1", "frame 601"});

  // One console takes all the lines, so each meets whatever the earlier ones left behind.
  Console c;
  for (const std::string& riga : righe) {
    const std::string risposta = c.Execute(riga);
    // A script pairs each command with one line of output, so a break copied from the input into
    // the answer would put all later answers out of step. The messages are cut to 40 and 80
    // characters to keep the long lines out of the report.
    EXPECT_EQ(risposta.find_first_of("\n\r"), std::string::npos)
        << "'" << riga.substr(0, 40) << "' answered '" << risposta.substr(0, 80) << "'";
    // An empty answer would leave a script unable to tell that its command had been handled.
    EXPECT_FALSE(risposta.empty()) << riga.substr(0, 40);
  }
  // After all of that a new load must still play 600 frames, and the day must read as plain
  // digits, without a sign, a fraction or an error.
  Esegui(c, {{"load 1", "ok"}, {"frame 600", "ok"}, {"get GiornoDiGioco", "~[0-9]+"}});
}

TEST(Console, RecordAndReplayAnswerTheGameAsPlayed) {
  Console c;
  // Asked before any game, `record` still answers a complete object, with no seed and the reason
  // why it cannot be replayed. The press of an unknown control is there to be refused: it must
  // leave no trace among the inputs.
  Esegui(c,
         {
             {"record",
              "~\\{\"record\":1,\"core\":\"[0-9.]+\\+[0-9a-f]{12}\",\"seed\":null,\"inputs\":\"\","
              "\"replayable\":false,\"reason\":\"no game begun\"\\}"},
             {"seed 9", "ok"},
             {"load 1", "ok"},
             {"frame 700", "ok"},
             {"press Eventi.Decisione DEBAR", "ok"},
             {"press NoSuchControl", "error: unknown control: NoSuchControl"},
             {"frame 5", "ok"},
         });
  const std::string record = c.Execute("record");
  // The inputs hold one press, after 700 frames, with its argument DEBAR. The refused press is
  // missing from them, and the five frames that follow show only in the ticks: 700 + 5 = 705.
  EXPECT_THAT(
      record,
      MatchesRegex("\\{\"record\":1,\"core\":\"[0-9.]+\\+[0-9a-f]{12}\",\"seed\":9,\"start\":"
                   "\"2026-03-01\",\"store\":\".*\",\"inputs\":\"700p[0-9]+=DEBAR\","
                   "\"ticks\":705,\"taken\":\"between\"\\}"));
  const std::string path = ::testing::TempDir() + "console_record.json";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // `replay` opens it. A named stream would need closing first.
  std::ofstream(path) << record << '\n';
  // Taken from the game as played, so that the replay is held to the same day. The game has not
  // ended, hence the empty ending and the score of 0 expected below.
  const std::string days = c.Execute("get GiornoDiGioco");
  Esegui(c, {
                {"replay " + path, "~\\{\"days\":" + days +
                                       ",\"ending\":\"\",\"score\":0,\"achievements\":\\[\\],"
                                       "\"state\":\"[0-9a-f]{16}\"\\}"},
                {"replay " + path + ".missing", "error: cannot read " + path + ".missing"},
                {"replay", "error: replay takes the path of a record"},
                {"record now", "error: record takes nothing"},
            });
  // Opening the file for writing empties it first, so the good record is gone and a readable file
  // that is no record takes its place. That error differs from the one for a path that cannot be
  // read.
  std::ofstream(path) << "{}";
  EXPECT_EQ(c.Execute("replay " + path), "error: day 0: not a record of this game");
}

}  // namespace
}  // namespace risveglio::console
